// Layers, line types and colours: the tables and what entities take from them.
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "dxf_test_util.h"
#include "import/dxf_file.h"
#include "platform/fixed_field.h"

namespace {

// Wraps raw entries in SECTION/ENDSEC only. Callers add TABLE/ENDTAB themselves or leave them out,
// as EntitiesTakeTheirLayersAttributes and LineTypeEntriesKeepTwentyDashes do.
std::string Tables(const std::string& entries) {
  return DxfPairs({{0, "SECTION"}, {2, "TABLES"}}) + entries + DxfPairs({{0, "ENDSEC"}});
}

// Colour and line type are strings, so cases can pass negative colours and names such as BYLAYER.
// Flags default to "0".
std::string LayerEntry(const std::string& name, const std::string& color,
                       const std::string& lineType, const std::string& flags = "0") {
  return DxfPairs({{0, "LAYER"}, {2, name}, {70, flags}, {62, color}, {6, lineType}});
}

// A negative colour gives the negated level of its positive colour: -11 gives -127 and -236 gives
// -61. Values outside the colour range (0, 256, 257, 1000, -100000) give 0.
TEST(DxfColors, LevelsOfTheColourNumbers) {
  struct Case {
    int color;
    int level;
  } cases[] = {
      {10, 0},
      {11, 127},
      {19, 38},
      {95, 76},
      {100, 63},
      {109, 47},
      {116, 63},
      {125, 133},
      {130, 255},
      {214, 152},
      {219, 76},
      {220, 191},
      {236, 61},
      {249, 47},
      {15, 76},
      {-11, -127},
      {-14, 0},
      {-236, -61},
      // Standard colours and greys: their blue component.
      {1, 0},
      {3, 0},
      {5, 255},
      {7, 255},
      {8, 128},
      {9, 192},
      {-5, -255},
      {250, 51},
      {255, 255},
      {0, 0},
      {256, 0},
      {257, 0},
      {1000, 0},
      {-100000, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AciColorLevel(c.color), c.level) << c.color;
  }
}

// Names are matched exactly and case-sensitively, so "dashed" and "DASHED2" fall to 0 like unknown
// and empty names. Several names share a value: DASHDOT and CENTER give 3, while PHANTOM, DIVIDE
// and BORDER give 4. HIDDEN gives 0 like CONTINUOUS.
TEST(DxfLineTypes, ValuesOfTheNames) {
  struct Case {
    const char* name;
    int value;
  } cases[] = {{"CONTINUOUS", 0}, {"DASHDOT", 3}, {"DASHED", 1},  {"HIDDEN", 0},
               {"DOT", 2},        {"CENTER", 3},  {"PHANTOM", 4}, {"DIVIDE", 4},
               {"BORDER", 4},     {"dashed", 0},  {"DASHED2", 0}, {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(LineTypeByName(c.name), c.value) << c.name;
  }
}

// Entries become layers in file order, numbered by position. The second "0" is kept as a fourth
// layer instead of being merged with the first.
TEST(DxfTables, LayerEntriesBecomeNumberedLayers) {
  TCal doc;
  std::string text =
      Tables(DxfPairs({{0, "TABLE"}, {2, "LAYER"}, {70, "3"}}) + LayerEntry("0", "15", "HIDDEN") +
             LayerEntry("OFF", "-11", "DASHED") + LayerEntry("FROZEN", "-14", "CENTER", "200") +
             LayerEntry("0", "1", "BYLAYER") + DxfPairs({{0, "ENDTAB"}}));
  TDxfFile reader;
  ASSERT_EQ(ReadDxfString(doc, text, 0, &reader), 1);
  EXPECT_EQ(reader.AcadLayers.Count, 4);
  ASSERT_EQ(doc.Layers.Count, 4);
  struct Expected {
    const char* name;
    int color;
    int lineType;
    int flags;
  } expected[] = {{"0", 76, 0, 0}, {"OFF", -127, 1, 0}, {"FROZEN", 0, 3, -56}, {"0", 0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TLayer& layer = doc.Layers.Data[i];
    EXPECT_EQ(layer.Name, expected[i].name);
    EXPECT_EQ(layer.No, i);
    EXPECT_EQ(layer.Color, expected[i].color);
    EXPECT_EQ(layer.LineType, expected[i].lineType);
    EXPECT_EQ(layer.Flags, expected[i].flags);
    EXPECT_EQ(layer.State, 1);
  }
}

// Group 72 holds 65, the character code of 'A'. There are 25 group 49 lengths, each equal to its
// index. ElementCount keeps 25, but only 20 dashes are stored, so the last one kept,
// DashLengths[19], is 19.0.
TEST(DxfTables, LineTypeEntriesKeepTwentyDashes) {
  std::string entry = DxfPairs(
      {{0, "LTYPE"}, {2, "MANY"}, {3, "many dashes"}, {72, "65"}, {73, "25"}, {40, "12.5"}});
  for (int i = 0; i < 25; ++i) {
    entry += DxfPairs({{49, std::to_string(i)}});
  }
  TCal doc;
  TDxfFile reader;
  ASSERT_EQ(ReadDxfString(doc, Tables(DxfPairs({{0, "TABLE"}, {2, "LTYPE"}}) + entry), 0, &reader),
            1);
  ASSERT_EQ(reader.Ltypes.Count, 1);
  const TLtype& ltype = reader.Ltypes.Data[0];
  EXPECT_STREQ(ltype.Name, "MANY");
  EXPECT_EQ(ltype.Alignment, 'A');
  EXPECT_EQ(ltype.ElementCount, 25);
  EXPECT_DOUBLE_EQ(ltype.PatternLength, 12.5);
  EXPECT_EQ(ltype.DashCount, 20);
  EXPECT_DOUBLE_EQ(ltype.DashLengths[19], 19.0);
}

// With no tables, "WALL" becomes layer 0 when the first line names it, and the second line reuses
// it. The empty name then makes "0" at position 1.
TEST(DxfTables, LayersUsedBeforeTheirEntryAreMade) {
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, DxfEntities(DxfPairs({{0, "LINE"}, {8, "WALL"}}) +
                                           DxfPairs({{0, "LINE"}, {8, "WALL"}}) +
                                           DxfPairs({{0, "LINE"}, {8, ""}}))),
            1);
  ASSERT_EQ(doc.Layers.Count, 2);
  EXPECT_EQ(doc.Layers.Data[0].Name, "WALL");
  EXPECT_EQ(doc.Layers.Data[0].Color, 0);
  EXPECT_EQ(doc.Layers.Data[1].Name, "0");  // an empty layer name is the default layer
  EXPECT_EQ(doc.Lines.Data[1].Layer, 0);
  EXPECT_EQ(doc.Lines.Data[2].Layer, 1);
}

// Each entity takes its own attributes, or its layer's, never the previous entity's.
TEST(DxfTables, EntitiesTakeTheirLayersAttributes) {
  // Layer "0" has colour 5, whose level is 255, and layer WALL has colour 30 with DASHED. These
  // layer values are what the cases expect when nothing is set.
  std::string layers =
      Tables(LayerEntry("0", "5", "CONTINUOUS") + LayerEntry("WALL", "30", "DASHED"));
  struct Case {
    const char* name;
    std::string pairs;
    int layer;
    int color;
    int lineType;
    int width;
  } cases[] = {
      {"nothing", "", 0, 255, 0, 1},
      {"layer only", DxfPairs({{8, "WALL"}}), 1, 0, 1, 1},
      {"colour 256", DxfPairs({{8, "WALL"}, {62, "256"}}), 1, 0, 1, 1},
      {"colour BYLAYER", DxfPairs({{8, "WALL"}, {62, "BYLAYER"}}), 1, 0, 1, 1},
      {"colour before the layer", DxfPairs({{62, "256"}, {8, "WALL"}}), 1, 0, 1, 1},
      {"own colour", DxfPairs({{8, "WALL"}, {62, "11"}}), 1, 127, 1, 1},
      {"line type BYLAYER", DxfPairs({{8, "WALL"}, {6, "BYLAYER"}}), 1, 0, 1, 1},
      {"own line type", DxfPairs({{8, "WALL"}, {6, "CENTER"}}), 1, 0, 3, 1},
      {"line type by block", DxfPairs({{8, "WALL"}, {6, "BYBLOCK"}}), 1, 0, 0, 1},
      {"thickness", DxfPairs({{39, "3"}}), 0, 255, 0, 3},
  };
  // Every case follows an entity that set everything, so that nothing can be left over.
  std::string busy =
      DxfPairs({{0, "CIRCLE"}, {8, "WALL"}, {62, "11"}, {6, "PHANTOM"}, {39, "7"}, {40, "1.0"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc;
    // Each case is the second CIRCLE. The pairs of the case follow the bare CIRCLE code, so an
    // empty case is a circle with no attributes at all.
    ASSERT_EQ(ReadDxfString(doc, layers + DxfEntities(busy + DxfPairs({{0, "CIRCLE"}}) + c.pairs)),
              1);
    ASSERT_EQ(doc.Circles.Count, 2);
    const MCircle& circle = doc.Circles.Data[1];
    // In "colour before the layer", colour 256 is resolved against WALL even though WALL is named
    // after it. BYLAYER must therefore be resolved once the whole entity has been read.
    EXPECT_EQ(circle.Layer, c.layer);
    EXPECT_EQ(circle.Color, c.color);
    EXPECT_EQ(circle.LineType, c.lineType);
    // Width follows group 39: thickness 3 gives width 3, and no thickness gives 1.
    EXPECT_EQ(circle.Width, c.width);
  }
}

// A document that already has layers (a merge) numbers them otherwise than by position.
TEST(DxfTables, LayerLookupsOutsideTheListGiveNothing) {
  // The kept layer "0" is numbered 5 but stands at position 0. The NEW entry is appended at
  // position 1.
  TCal doc;
  TLayer kept;
  kept.Name = "0";
  kept.No = 5;
  kept.Color = 99;
  kept.LineType = 4;
  doc.Layers.Add(kept);
  std::string text = Tables(LayerEntry("NEW", "30", "BYLAYER")) +
                     DxfEntities(DxfPairs({{0, "CIRCLE"}, {62, "BYLAYER"}, {6, "BYLAYER"}}));
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  ASSERT_EQ(doc.Layers.Count, 2);
  EXPECT_EQ(doc.Layers.Data[1].LineType, 4);  // the layer at position 0
  ASSERT_EQ(doc.Circles.Count, 1);
  // The circle names no layer and lands on the existing "0", numbered 5. Its BYLAYER colour and
  // line type come out as 0 instead of 99 and 4.
  EXPECT_EQ(doc.Circles.Data[0].Layer, 5);
  EXPECT_EQ(doc.Circles.Data[0].Color, 0);
  EXPECT_EQ(doc.Circles.Data[0].LineType, 0);
}

// Each TEXT, MTEXT, LWPOLYLINE and POINT follows an entity of its own kind that set layer WALL and
// colour 11, and a line type of DOT for the polyline. The second entity of each kind must fall
// back to layer 0, colour 255 and line type 0.
TEST(DxfTables, TextsAndPolylinesStartAfreshToo) {
  std::string layers =
      Tables(LayerEntry("0", "5", "CONTINUOUS") + LayerEntry("WALL", "30", "DASHED"));
  std::string entities = DxfPairs(
      {{0, "TEXT"},       {8, "WALL"}, {62, "11"},  {1, "a"},   {0, "TEXT"},       {1, "b"},
       {0, "MTEXT"},      {8, "WALL"}, {62, "11"},  {1, "c"},   {0, "MTEXT"},      {1, "d"},
       {0, "LWPOLYLINE"}, {8, "WALL"}, {6, "DOT"},  {62, "11"}, {0, "LWPOLYLINE"}, {0, "POINT"},
       {8, "WALL"},       {62, "11"},  {0, "POINT"}});
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, layers + DxfEntities(entities)), 1);
  ASSERT_EQ(doc.Texts.Count, 4);
  ASSERT_EQ(doc.Splines.Count, 2);
  ASSERT_EQ(doc.Points.Count, 2);
  // Lists the second entity of each pair, which sets no attributes.
  const MObj* fresh[] = {&doc.Texts.Data[1], &doc.Texts.Data[3], &doc.Splines.Data[1],
                         &doc.Points.Data[1]};
  for (const MObj* entity : fresh) {
    EXPECT_EQ(entity->Layer, 0);
    EXPECT_EQ(entity->Color, 255);
    EXPECT_EQ(entity->LineType, 0);
  }
  // DOT gives line type 2 and colour 11 gives level 127, so the first entity of each pair did take
  // its own settings.
  EXPECT_EQ(doc.Splines.Data[0].LineType, 2);
  EXPECT_EQ(doc.Texts.Data[0].Color, 127);
}

}  // namespace
