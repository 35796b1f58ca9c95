// Files typed in the forms real writers produce: release 12 with CR LF, release 2000 in
// Shift_JIS with handles and owners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/document.h"
#include "dxf_test_util.h"
#include "import/dxf_file.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"
#include "test_support/golden_files.h"

namespace {

void ReadDataFile(TCal& doc, const char* name, int option = 0) {
  ASSERT_EQ(ReadDxfPath(doc, DataFile(name), option), 1);
}

TEST(DxfTypedFiles, Release12WithCrLf) {
  TCal doc;
  ReadDataFile(doc, "r12_crlf.dxf");
  ASSERT_EQ(doc.Layers.Count, 2);
  const TLayer& wall = doc.Layers.Data[1];
  EXPECT_EQ(wall.Name, "WALL");
  EXPECT_EQ(wall.Color, 76);
  EXPECT_EQ(wall.LineType, 1);

  ASSERT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Lines.Data[0].Layer, 1);
  EXPECT_EQ(doc.Lines.Data[0].Color, 76);  // no colour pair: the layer's
  EXPECT_EQ(doc.Lines.Data[0].LineType, 1);

  ASSERT_EQ(doc.Circles.Count, 2);
  const MCircle& circle = doc.Circles.Data[0];
  EXPECT_EQ(circle.Layer, 0);  // no layer pair: layer "0"
  EXPECT_EQ(circle.Color, doc.Layers.Data[0].Color);
  EXPECT_EQ(circle.Width, 1);
  const MCircle& arc = doc.Circles.Data[1];
  EXPECT_EQ(arc.Color, AciColorLevel(1));
  EXPECT_DOUBLE_EQ(arc.Pe.y, 20.0);

  ASSERT_EQ(doc.Splines.Count, 1);
  EXPECT_EQ(doc.Splines.Data[0].Spline::Points.Count, 4);  // closed: back to the start

  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "R12 %%c10");
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_DOUBLE_EQ(doc.Points.Data[0].z, 0.0);
}

TEST(DxfTypedFiles, Release2000InShiftJis) {
  TCal doc;
  ReadDataFile(doc, "r2000_sjis.dxf");
  ASSERT_EQ(doc.Layers.Count, 2);
  EXPECT_EQ(doc.Layers.Data[1].Name, Utf8ToCp932("外形"));
  EXPECT_EQ(doc.Layers.Data[1].LineType, 3);

  // Owners that name no layout still reach the drawing.
  ASSERT_EQ(doc.Splines.Count, 1);
  const MSpline& outline = doc.Splines.Data[0];
  EXPECT_EQ(outline.Layer, 1);
  EXPECT_EQ(outline.LineType, 3);
  // Two half circles of radius 20 about (20, 0): a full circle through (20, -20) and (20, 20).
  const MARRY<LPoint>& points = outline.Spline::Points;
  double low = 0, high = 0;
  for (int i = 0; i < points.Count; ++i) {
    EXPECT_NEAR(std::hypot(points.Data[i].x - 20, points.Data[i].y), 20.0, 1e-9);
    low = std::min(low, points.Data[i].y);
    high = std::max(high, points.Data[i].y);
  }
  EXPECT_NEAR(low, -20.0, 0.01);
  EXPECT_NEAR(high, 20.0, 0.01);

  ASSERT_EQ(doc.Texts.Count, 2);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), Utf8ToCp932("穴位置ｺｰﾄﾞ"));
  const MText& mtext = doc.Texts.Data[1];
  // 500 bytes of chunks and the closing text: the field holds the whole characters that fit.
  EXPECT_EQ(FieldText(mtext.Text).size(), 254u);
  EXPECT_EQ(FieldText(mtext.Text).substr(0, 10), Utf8ToCp932("あいうえお"));
  EXPECT_DOUBLE_EQ(mtext.Angle, 180.0);
}

}  // namespace
