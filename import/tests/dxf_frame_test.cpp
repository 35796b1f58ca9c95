// The reading frame: results, pairs and line ends, sections, damaged files and the active view.
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "dxf_test_util.h"
#include "import/dxf_file.h"
#include "platform/fixed_field.h"

namespace {

const std::string kLine =
    DxfPairs({{0, "LINE"}, {8, "0"}, {10, "1.0"}, {20, "2.0"}, {11, "3.0"}, {21, "4.0"}});

// Every call here must return 0 and leave the document untouched: the reader first has no Target,
// then gets an empty path, a null path, a path that does not exist, and finally no reader at all.
TEST(DxfFrame, FailsWithoutTargetPathOrFile) {
  TCal doc;
  TDxfFile reader;
  DxfTempFile file(DxfEntities(kLine));
  // The file is valid and readable, so the refusal comes from the missing Target alone.
  EXPECT_EQ(ReadDxf(&reader, file.Path().c_str()), 0);
  reader.Target = &doc;
  EXPECT_EQ(ReadDxf(&reader, ""), 0);
  EXPECT_EQ(ReadDxf(&reader, nullptr), 0);
  EXPECT_EQ(ReadDxf(&reader, (file.Path() + ".missing").c_str()), 0);
  EXPECT_EQ(ReadDxf(nullptr, file.Path().c_str()), 0);
  // None of the five refused calls may have added the file's line to the document.
  EXPECT_EQ(doc.Lines.Count, 0);
}

// A file in which the reader finds nothing of a drawing is no empty drawing; a file of sections
// without entities is.
TEST(DxfFrame, AFileWithoutSectionsOrEntitiesIsRefused) {
  // Result is what ReadDxf returns; a 0 must come with the fixed reason text and a 1 with an empty
  // reason. A lone EOF after an unknown item still counts as nothing found, while a single empty
  // ENTITIES section is enough for success.
  const struct {
    const char* Name;
    std::string Text;
    int Result;
  } cases[] = {
      {"empty", "", 0},
      {"no group codes", "garbage\nSECTION\n", 0},
      {"unknown items only", DxfPairs({{0, "THING"}, {8, "0"}, {0, "EOF"}}), 0},
      {"an empty section", DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCal doc;
    TDxfFile reader;
    reader.Target = &doc;
    DxfTempFile file(c.Text);
    std::string reason;
    EXPECT_EQ(ReadDxf(&reader, file.Path().c_str(), &reason), c.Result);
    // The reason string is written only on refusal, so it stays empty when the read succeeds.
    EXPECT_EQ(reason, c.Result == 0 ? "no drawing found: no DXF section or entity" : "");
    EXPECT_EQ(doc.Lines.Count, 0);
  }
}

TEST(DxfFrame, RefusesBinaryDxf) {
  TCal doc;
  TDxfFile reader;
  reader.Target = &doc;
  // The length argument keeps the embedded NUL bytes, which a string built from the bare literal
  // would stop at.
  DxfTempFile file(std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0", 31));
  std::string reason;
  EXPECT_EQ(ReadDxf(&reader, file.Path().c_str(), &reason), 0);
  EXPECT_EQ(reason, "binary DXF files are not read");
}

// Each case spells the same line from (1, 2) to (3, 4) differently, so every case must yield
// exactly one line with those coordinates.
TEST(DxfFrame, ReadsEveryFormOfLineEndAndGroupCode) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"LF", DxfEntities(kLine)},
      {"CR LF", DxfPairs({{0, "SECTION"},
                          {2, "ENTITIES"},
                          {0, "LINE"},
                          {10, "1.0"},
                          {20, "2.0"},
                          {11, "3.0"},
                          {21, "4.0"},
                          {0, "ENDSEC"},
                          {0, "EOF"}},
                         "\r\n")},
      {"codes flush left and with blanks after them",
       "0\nSECTION\n2 \nENTITIES\n0\t\nLINE\n10\n1.0\n  20  \n2.0\n11\n3.0\n21\n4.0\n0\nEOF\n"},
      {"no sections", kLine + DxfPairs({{0, "EOF"}})},
      {"UTF-8 byte order mark", "\xEF\xBB\xBF" + DxfEntities(kLine)},
      {"no line end at the end", DxfEntities(kLine).substr(0, DxfEntities(kLine).size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc;
    // ReadDxfString runs the whole reader on text in memory; 1 means the read succeeded.
    ASSERT_EQ(ReadDxfString(doc, c.text), 1);
    ASSERT_EQ(doc.Lines.Count, 1);
    EXPECT_DOUBLE_EQ(doc.Lines.Data[0].Ps.x, 1.0);
    EXPECT_DOUBLE_EQ(doc.Lines.Data[0].Pe.y, 4.0);
  }
}

// A name counts only as the value of a group code 0, and only when it matches exactly. So "LINE "
// with its trailing blank makes no line, the ELLIPSE's value CIRCLE makes no circle, and the
// POLYLINE's two VERTEX items become one spline of two points.
TEST(DxfFrame, KeywordsCountOnlyAsItemNames) {
  // A layer named LINE, a text reading CIRCLE and an unknown entity whose values name entities.
  std::string text =
      DxfEntities(DxfPairs({{0, "ELLIPSE"}, {8, "LINE"}, {10, "0.0"}, {20, "0.0"}, {1, "CIRCLE"}}) +
                  DxfPairs({{0, "TEXT"}, {8, "LINE"}, {10, "0.0"}, {20, "0.0"}, {1, "ARC"}}) +
                  DxfPairs({{0, "POLYLINE"},
                            {8, "VERTEXES"},
                            {70, "0"},
                            {0, "VERTEX"},
                            {10, "1.0"},
                            {20, "1.0"},
                            {0, "VERTEX"},
                            {10, "2.0"},
                            {20, "1.0"},
                            {0, "SEQEND"}}) +
                  DxfPairs({{0, "LINE "}, {10, "0.0"}}));
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  // The only 0-group item spelled like LINE is "LINE " with a blank, so no line may appear.
  EXPECT_EQ(doc.Lines.Count, 0);
  EXPECT_EQ(doc.Circles.Count, 0);
  ASSERT_EQ(doc.Texts.Count, 1);
  ASSERT_EQ(doc.Splines.Count, 1);
  EXPECT_EQ(doc.Splines.Data[0].Spline::Points.Count, 2);
}

// Items inside HEADER, CLASSES and an unknown section are skipped, even when they carry entity
// names after group code 0. Only the line in ENTITIES may reach the document.
TEST(DxfFrame, HeaderClassesAndUnknownSectionsArePassedOver) {
  std::string text = DxfPairs({{0, "SECTION"},
                               {2, "HEADER"},
                               {9, "$LINE"},
                               {0, "LINE"},
                               {10, "9.0"},
                               {0, "ENDSEC"},
                               {0, "SECTION"},
                               {2, "CLASSES"},
                               {0, "CLASS"},
                               {1, "CIRCLE"},
                               {0, "ENDSEC"},
                               {0, "SECTION"},
                               {2, "THUMBNAILIMAGE"},
                               {0, "CIRCLE"},
                               {0, "ENDSEC"}}) +
                     DxfEntities(kLine);
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  EXPECT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Circles.Count, 0);
}

// With default options, a block that no INSERT places adds nothing; only the ENTITIES line is
// drawn.
TEST(DxfFrame, BlockDefinitionsStayOutOfTheDrawing) {
  std::string text = DxfPairs({{0, "SECTION"},
                               {2, "BLOCKS"},
                               {0, "BLOCK"},
                               {2, "MARK"},
                               {0, "CIRCLE"},
                               {10, "0.0"},
                               {20, "0.0"},
                               {40, "1.0"},
                               {0, "ENDBLK"},
                               {8, "0"},
                               {0, "ENDSEC"}}) +
                     DxfEntities(kLine);
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  EXPECT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Circles.Count, 0);
}

TEST(DxfFrame, LongLinesAreReadWhole) {
  // Names longer than any fixed field: the 600-character layer name must survive whole, while the
  // 300-character text is cut to its 255-character field.
  std::string name(600, 'L');
  std::string text = DxfEntities(DxfPairs({{0, "TEXT"}, {8, name}, {1, std::string(300, 'T')}}) +
                                 DxfPairs({{0, "LINE"}, {8, name}}));
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  // Both entities use the same long name, so exactly one layer entry exists and the line points at
  // index 0.
  ASSERT_EQ(doc.Layers.Count, 1);
  EXPECT_EQ(doc.Layers.Data[0].Name, name);
  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), std::string(255, 'T'));
  ASSERT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Lines.Data[0].Layer, 0);
}

// A file cut off before its EOF item keeps what was read, and the notes say in which section it
// ended.
TEST(DxfFrame, DamagedFilesKeepWhatWasRead) {
  // whole holds two copies of kLine in a complete ENTITIES section. The cuts are taken from the
  // last "LINE", so each one falls inside the second entity.
  std::string whole = DxfEntities(kLine + kLine);
  const std::string entities = DxfPairs({{0, "SECTION"}, {2, "ENTITIES"}});
  struct Case {
    const char* name;
    std::string text;
    int lines;
    // An empty string means the read stopped early but outside any section, as in the case that
    // lacks EOF after ENDSEC.
    const char* endedIn;  // null: not cut off
  } cases[] = {
      {"cut inside the second entity", whole.substr(0, whole.find("11", whole.rfind("LINE"))), 2,
       "ENTITIES"},
      {"cut inside a value line", whole.substr(0, whole.rfind("3.0") + 1), 2, "ENTITIES"},
      {"cut after a group code", whole.substr(0, whole.rfind(" 11") + 4), 2, "ENTITIES"},
      {"no ENDSEC and no EOF", entities + kLine + kLine, 2, "ENTITIES"},
      {"no EOF after ENDSEC", entities + kLine + DxfPairs({{0, "ENDSEC"}}), 1, ""},
      {"cut inside the header",
       DxfPairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}}), 0, "HEADER"},
      {"cut inside a block",
       DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}}) + kLine, 0, "BLOCKS"},
      {"garbage instead of a group code", entities + kLine + "garbage\n0\nLINE\n" + kLine, 1,
       nullptr},
      {"a group code out of range", kLine + "99999999999\nx\n" + kLine, 1, nullptr},
      {"data after EOF", DxfEntities(kLine) + kLine, 1, nullptr},
  };
  // In the cut cases, the partly read second LINE still counts as a line. A bad or overflowing
  // group code stops the read after the first line without marking it cut off, and anything after
  // EOF is ignored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc;
    TDxfFile reader;
    // The reader is passed in so that its Notes can be inspected after the read.
    ASSERT_EQ(ReadDxfString(doc, c.text, 0, &reader), 1);
    EXPECT_EQ(doc.Lines.Count, c.lines);
    EXPECT_EQ(reader.Notes.EndedEarly, c.endedIn != nullptr);
    EXPECT_EQ(reader.Notes.EndedIn, c.endedIn != nullptr ? c.endedIn : "");
    // In every case here, Partial() agrees with EndedEarly.
    EXPECT_EQ(reader.Notes.Partial(), c.endedIn != nullptr);
  }
}

// An $ACADVER of AC1024 makes the reader treat values as UTF-8 and convert them. Both the text and
// the layer name arrive converted, and the Ø comes out as "?".
TEST(DxfFrame, TextsOfNewerReleasesBecomeShiftJis) {
  std::string text =
      DxfPairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1024"}, {0, "ENDSEC"}}) +
      DxfEntities(DxfPairs({{0, "TEXT"}, {8, "層"}, {1, "穴 Ø"}}));
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "\x8c\x8a ?");
  EXPECT_EQ(doc.Layers.Data[0].Name, "\x91\x77");
}

// The circle and the arc share the centre (5, 5), which is registered once. Option 1 gives 3
// points, option 2 gives 2, and option 3 gives their sum of 5; the line is read under every
// option.
TEST(DxfFrame, OptionsRegisterPointsOnceEach) {
  std::string circles = DxfPairs({{0, "CIRCLE"},
                                  {10, "5.0"},
                                  {20, "5.0"},
                                  {40, "1.0"},
                                  {0, "ARC"},
                                  {10, "5.0"},
                                  {20, "5.0"},
                                  {40, "2.0"},
                                  {50, "0.0"},
                                  {51, "90.0"}});
  struct Case {
    int option;
    int points;
    int lines;
  } cases[] = {{0, 0, 1}, {1, 3, 1}, {2, 2, 1}, {3, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    TCal doc;
    ASSERT_EQ(ReadDxfString(doc, DxfEntities(circles + kLine), c.option), 1);
    EXPECT_EQ(doc.Points.Count, c.points);
    EXPECT_EQ(doc.Lines.Count, c.lines);
  }
  TCal doc;
  // Option 1 on the circles alone: the shared centre comes first as "point0", then the arc's ends
  // at 0° and 90°, which are (5+2, 5) and (5, 5+2).
  ReadDxfString(doc, DxfEntities(circles), 1);
  ASSERT_EQ(doc.Points.Count, 3);
  EXPECT_STREQ(doc.Points.Data[0].Name, "point0");
  EXPECT_DOUBLE_EQ(doc.Points.Data[1].x, 7.0);
  EXPECT_DOUBLE_EQ(doc.Points.Data[2].y, 7.0);
}

// Points within 1e-8 of each other are one point, wherever they lie: across the cells that
// points are looked up in, and among the points the document held before the read.
TEST(DxfFrame, RegisteredPointsAreFoundAgainWhereverTheyLie) {
  // Builds a unit-radius circle at the given centre; under option 1 the centres are what gets
  // registered.
  auto circleAt = [](const char* x, const char* y) {
    return DxfPairs({{0, "CIRCLE"}, {10, x}, {20, y}, {40, "1.0"}});
  };
  // 300 centres on a grid, each given twice: the cells outgrow their first table.
  std::string twice;
  // i % 300 repeats each of 300 centres twice, on a 20 by 15 grid at 0.5 spacing: x runs from 0 to
  // 9.5 and y from 0 to 7. The document's own point (7, 8) is not among them, so 300 + 1 = 301.
  for (int i = 0; i < 600; ++i) {
    const std::string x = std::to_string(i % 300 % 20 * 0.5);
    const std::string y = std::to_string(i % 300 / 20 * 0.5);
    twice += circleAt(x.c_str(), y.c_str());
  }
  // 3000 centres, each given twice in a scrambled order: some twice in a row, some far apart.
  std::string scrambled;
  for (int i = 0; i < 6000; ++i) {
    // 7919 shares no factor with 6000, so i * 7919 % 6000 visits 0..5999 once each, and halving
    // pairs them into 3000 centres. For example, i = 1 gives 1919 and centre 959. The x offset of
    // 20 keeps every centre away from (7, 8).
    const int centre = i * 7919 % 6000 / 2;
    const std::string x = std::to_string(20 + centre % 50 * 0.25);
    const std::string y = std::to_string(centre / 50 * 0.25);
    scrambled += circleAt(x.c_str(), y.c_str());
  }
  struct Case {
    const char* what;
    std::string circles;
    // Merging: 0.000999996 and 0.001000004 differ by 8e-9, and the y pair differs by 2e-9 in each
    // axis, so both pairs become one point; 2e-8 apart stays two. 8.000000001 lies 1e-9 from the
    // document's own point and adds nothing.
    int points;  // with the document's own point at (7, 8)
  } cases[] = {
      {"many centres, each twice", twice, 301},
      {"more centres, each twice, scrambled", scrambled, 3001},
      {"either side of a cell border", circleAt("0.000999996", "3") + circleAt("0.001000004", "3"),
       2},
      {"either side in y too",
       circleAt("-0.002000001", "-0.000999999") + circleAt("-0.001999999", "-0.001000001"), 2},
      {"2e-8 apart", circleAt("10", "10") + circleAt("10.00000002", "10"), 3},
      {"far out, where cells are shared", circleAt("1e13", "0") + circleAt("2e13", "0"), 3},
      {"at the document's own point", circleAt("7", "8.000000001"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCal doc;
    MPoint own;
    own.x = 7;
    own.y = 8;
    // The point is registered before the read, so the reader has to find matches among points it
    // did not create itself.
    ASSERT_TRUE(doc.RegisterPoint(own));
    ASSERT_EQ(ReadDxfString(doc, DxfEntities(c.circles), 1), 1);
    EXPECT_EQ(doc.Points.Count, c.points);
  }
}

// Each entity gets a non-empty name, and no two lines share one.
TEST(DxfFrame, EntitiesAreNamedInTheirGroup) {
  TCal doc;
  ReadDxfString(doc, DxfEntities(kLine + kLine));
  ASSERT_EQ(doc.Lines.Count, 2);
  EXPECT_STRNE(doc.Lines.Data[0].Name, "");
  EXPECT_STRNE(doc.Lines.Data[0].Name, doc.Lines.Data[1].Name);
}

// The "*ACTIVE" VPORT entry: view centre (50, 20), height 100, aspect 2.
const std::string kActiveView = DxfPairs({{0, "SECTION"},
                                          {2, "TABLES"},
                                          {0, "TABLE"},
                                          {2, "VPORT"},
                                          {0, "VPORT"},
                                          {2, "*Active"},
                                          {12, "50.0"},
                                          {22, "20.0"},
                                          {40, "100.0"},
                                          {41, "2.0"},
                                          {0, "ENDTAB"},
                                          {0, "ENDSEC"},
                                          {0, "EOF"}});

// The view's 200 x 100 fill the window where its shape allows; the window's other side shows
// more around them.
TEST(DxfFrame, ActiveViewFitsTheWindow) {
  // The view is height 100 times aspect 2, so 200 wide and 100 high. The scale is the smaller of
  // width/200 and height/100. At 800 × 401 that is min(4, 4.01) = 4; at 800 × 200 it is min(4, 2)
  // = 2.
  struct Case {
    const char* what;
    int width;
    int height;
    double scale;
  } cases[] = {
      {"a window of the view's shape", 800, 401, 4.0},
      {"a flat window", 800, 200, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCal doc;
    doc.ViewPixelWidth = c.width;
    doc.ViewPixelHeight = c.height;
    TDxfFile reader;
    ASSERT_EQ(ReadDxfString(doc, kActiveView, 0, &reader), 1);
    EXPECT_EQ(reader.VPorts.Count, 1);  // the table's own name is no entry
    EXPECT_TRUE(reader.Notes.ViewSet);
    EXPECT_DOUBLE_EQ(doc.ViewScale, c.scale);
    // c.width / 2 divides in int before dividing by the double scale. At 800 × 401 that gives x =
    // 50 − 400/4 = −50 and y = 20 + 200/4 = 70, the window's top-left corner in drawing units.
    EXPECT_DOUBLE_EQ(doc.ViewPoint.x, 50.0 - c.width / 2 / c.scale);
    EXPECT_DOUBLE_EQ(doc.ViewPoint.y, 20.0 + c.height / 2 / c.scale);
    // The drawing itself stays where it is.
    EXPECT_DOUBLE_EQ(doc.Offset.x, 0.0);
    EXPECT_DOUBLE_EQ(doc.Offset.y, 0.0);
    EXPECT_DOUBLE_EQ(doc.Scale, 1.0);
  }
}

// Without a window size, or with an aspect of zero or below, the view is not set and the document
// keeps scale 1 and view point 0.
TEST(DxfFrame, ActiveViewNeedsSizes) {
  struct Case {
    const char* name;
    int width;
    int height;
    std::string aspect;
  } cases[] = {
      {"no pixel size", 0, 0, "2.0"},
      {"no aspect", 800, 400, "0.0"},
      {"negative aspect", 800, 400, "-2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc;
    doc.ViewPixelWidth = c.width;
    doc.ViewPixelHeight = c.height;
    std::string text = kActiveView;
    // The first "2.0" in kActiveView is the aspect value under code 41, so only the aspect
    // changes.
    text.replace(text.find("2.0"), 3, c.aspect);
    TDxfFile reader;
    ASSERT_EQ(ReadDxfString(doc, text, 0, &reader), 1);
    EXPECT_FALSE(reader.Notes.ViewSet);
    EXPECT_DOUBLE_EQ(doc.ViewScale, 1.0);
    EXPECT_DOUBLE_EQ(doc.ViewPoint.x, 0.0);
    EXPECT_DOUBLE_EQ(doc.Scale, 1.0);
  }
}

}  // namespace
