// Files of another writer, release 2000 and 2010, read whole.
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

class DxfSampleTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_EQ(ReadDxfPath(doc, DataFile(GetParam())), 1); }

  int LayerNo(const std::string& name) const {
    for (int i = 0; i < doc.Layers.Count; ++i) {
      if (doc.Layers.Data[i].Name == name) {
        return doc.Layers.Data[i].No;
      }
    }
    return -1;
  }

  static const MGroup* FindGroup(const MGroup& group, std::string_view name) {
    for (int i = 0; i < group.Groups.Count; ++i) {
      if (FieldText(group.Groups.Data[i].Name) == name) {
        return &group.Groups.Data[i];
      }
    }
    return nullptr;
  }

  TCal doc;
};

TEST_P(DxfSampleTest, LayersComeFromTheLayerTable) {
  // The viewports' layer is not in the table; it is added when they are read.
  ASSERT_EQ(doc.Layers.Count, 7);
  const char* names[] = {"0", "Defpoints", "OUTLINE", "HOLES", "TEXT", "DIM", "VIEWPORTS"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(doc.Layers.Data[i].Name, names[i]);
    EXPECT_EQ(doc.Layers.Data[i].No, i);
  }
  EXPECT_EQ(doc.Layers.Data[3].LineType, 1);  // DASHED
  EXPECT_EQ(doc.Layers.Data[3].Color, AciColorLevel(3));
}

TEST_P(DxfSampleTest, LinesCirclesAndArcs) {
  ASSERT_EQ(doc.Lines.Count, 1);
  EXPECT_DOUBLE_EQ(doc.Lines.Data[0].Pe.x, 120.0);
  EXPECT_EQ(doc.Lines.Data[0].Layer, LayerNo("OUTLINE"));
  ASSERT_EQ(doc.Circles.Count, 2);
  const MCircle& circle = doc.Circles.Data[0];
  EXPECT_EQ(circle.Arc, 0);
  EXPECT_DOUBLE_EQ(circle.R, 5.0);
  EXPECT_EQ(circle.Layer, LayerNo("HOLES"));
  EXPECT_EQ(circle.LineType, 1);  // by layer: DASHED
  const MCircle& arc = doc.Circles.Data[1];
  EXPECT_EQ(arc.Arc, 1);
  EXPECT_NEAR(arc.Ps.x, 90 + 15 * std::cos(30 * PI / 180), 1e-9);
  EXPECT_NEAR(arc.Pe.y, 40 + 15 * std::sin(210 * PI / 180), 1e-9);
}

TEST_P(DxfSampleTest, PolylinesKeepTheirBulgesAndCloseWhenClosed) {
  ASSERT_EQ(doc.Splines.Count, 2);
  // The closed LWPOLYLINE is a slot: two straight sides and two half circles of radius 5.
  const MARRY<LPoint>& slot = doc.Splines.Data[0].Spline::Points;
  ASSERT_GT(slot.Count, 10);
  EXPECT_DOUBLE_EQ(slot.Data[0].x, slot.Data[slot.Count - 1].x);
  EXPECT_DOUBLE_EQ(slot.Data[0].y, slot.Data[slot.Count - 1].y);
  double right = 0;
  double left = 100;
  for (int i = 0; i < slot.Count; ++i) {
    right = std::max(right, slot.Data[i].x);
    left = std::min(left, slot.Data[i].x);
  }
  EXPECT_NEAR(right, 55.0, 0.01);
  EXPECT_NEAR(left, 5.0, 0.01);
  // The POLYLINE of four vertices is open.
  const MARRY<LPoint>& frame = doc.Splines.Data[1].Spline::Points;
  ASSERT_EQ(frame.Count, 4);
  EXPECT_DOUBLE_EQ(frame.Data[2].x, 120.0);
  EXPECT_DOUBLE_EQ(frame.Data[2].y, 80.0);
  EXPECT_EQ(doc.Splines.Data[1].Kind, 6);
}

// Release 2000 writes the Japanese text as "\U+7a74..." codes, release 2010 in UTF-8; the
// MTEXT's formatting codes are the same in both.
TEST_P(DxfSampleTest, TextsAndMultiLineTextAsTheAuthorTypedThem) {
  ASSERT_EQ(doc.Texts.Count, 2);  // the third stands in the paper-space layout
  const MText& text = doc.Texts.Data[0];
  EXPECT_EQ(FieldText(text.Text), Utf8ToCp932("穴位置ｺｰﾄﾞ HOLE-1"));
  EXPECT_DOUBLE_EQ(text.x, 30.0);
  EXPECT_DOUBLE_EQ(text.Height, 3.5);
  EXPECT_DOUBLE_EQ(text.Angle, 15.0);
  EXPECT_EQ(text.Layer, LayerNo("TEXT"));
  const MText& mtext = doc.Texts.Data[1];
  EXPECT_DOUBLE_EQ(mtext.Height, 3.0);
  EXPECT_DOUBLE_EQ(mtext.y, 20.0 - 3.0);  // attachment top left
  EXPECT_EQ(FieldText(mtext.Text), Utf8ToCp932("太字\\Pred big under 1/2 φ10 H7"));
  EXPECT_EQ(FieldText(mtext.AltText), "");
}

TEST_P(DxfSampleTest, TheInsertPlacesItsBlockScaledAndRotated) {
  const MGroup* mark = FindGroup(doc, "DRILL_MARK");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Layer, LayerNo("HOLES"));
  ASSERT_EQ(mark->Circles.Count, 1);
  EXPECT_NEAR(mark->Offset.x + mark->Circles.Data[0].cx, 100.0, 1e-9);
  EXPECT_NEAR(mark->Offset.y + mark->Circles.Data[0].cy, 60.0, 1e-9);
  EXPECT_DOUBLE_EQ(mark->Circles.Data[0].R, 4.0);
  ASSERT_EQ(mark->Lines.Count, 2);
  const MLine& across = mark->Lines.Data[0];  // from (-3, 0) to (3, 0) in the block
  EXPECT_NEAR(mark->Offset.x + across.Pe.x, 100 + 6 * std::cos(PI / 6), 1e-9);
  EXPECT_NEAR(mark->Offset.y + across.Pe.y, 60 + 6 * std::sin(PI / 6), 1e-9);
  // The attribute definition and the INSERT's attribute are not read.
  EXPECT_EQ(mark->Texts.Count, 0);
}

TEST_P(DxfSampleTest, PointsOfBlockDefinitionsStayOutOfTheDrawing) {
  EXPECT_EQ(doc.Points.Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, DxfSampleTest,
                         testing::Values("sample_R2000.dxf", "sample_R2010.dxf"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(7, 5);
                         });

}  // namespace
