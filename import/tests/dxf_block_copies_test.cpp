// The copies that placed blocks leave in the drawing, written out value by value (numbers as
// exact hexadecimal) and compared with the drawing as it has always been read. Blocks placed
// many times, with and without scale and rotation, nested, beside dimensions, cut by the copy
// budget and by the nesting limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dxf_test_util.h"
#include "platform/fixed_field.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

std::string Block(const std::string& name, const std::string& entities, const char* x = "0",
                  const char* y = "0") {
  return DxfPairs({{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "0"}, {10, x}, {20, y}, {30, "0"}}) +
         entities + DxfPairs({{0, "ENDBLK"}, {8, "0"}});
}

// An INSERT of name at x, y with further pairs (41..43 scales, 50 rotation).
std::string Insert(const std::string& name, const char* x, const char* y,
                   std::initializer_list<std::pair<int, std::string>> more = {}) {
  return DxfPairs({{0, "INSERT"}, {8, "PARTS"}, {2, name}, {10, x}, {20, y}, {30, "0"}}) +
         DxfPairs(more);
}

// Nut: a circle, an arc and a point round its base point (0.5, 0).
// Bolt: a line, a closed polyline with a bulge, a text, an MTEXT and three nuts, two of them
// placed alike. Plate: four bolts (two alike, scaled and turned), a dimension and its block.
std::string PartsBlocks() {
  return Block("NUT",
               DxfPairs({{0, "CIRCLE"}, {8, "0"}, {10, "0.5"}, {20, "0"}, {40, "0.3"}}) +
                   DxfPairs({{0, "ARC"},
                             {8, "0"},
                             {10, "0.5"},
                             {20, "0"},
                             {40, "0.45"},
                             {50, "10"},
                             {51, "200"}}) +
                   DxfPairs({{0, "POINT"}, {8, "0"}, {10, "0.5"}, {20, "0.1"}}),
               "0.5", "0") +
         Block("BOLT",
               DxfLine("1", "2", "4.25", "3.1") +
                   DxfPairs({{0, "LWPOLYLINE"},
                             {8, "0"},
                             {70, "1"},
                             {10, "1"},
                             {20, "2"},
                             {42, "0.4"},
                             {10, "3"},
                             {20, "2"},
                             {10, "3"},
                             {20, "3.7"}}) +
                   DxfPairs({{0, "TEXT"},
                             {8, "0"},
                             {10, "1.5"},
                             {20, "2.5"},
                             {40, "0.7"},
                             {50, "15"},
                             {1, "M6"}}) +
                   DxfPairs({{0, "MTEXT"},
                             {8, "0"},
                             {10, "2"},
                             {20, "3"},
                             {40, "0.5"},
                             {71, "5"},
                             {1, "{\\H0.5x;A}B"}}) +
                   Insert("NUT", "1", "2") + Insert("NUT", "3", "2") +
                   Insert("NUT", "3", "3.7", {{50, "45"}}),
               "1", "2") +
         Block("*D1",
               DxfLine("0", "0", "0", "-10") +
                   DxfPairs(
                       {{0, "TEXT"}, {8, "0"}, {10, "5"}, {20, "-9"}, {40, "2.5"}, {1, "120"}})) +
         Block("PLATE",
               Insert("BOLT", "0", "0") +
                   Insert("BOLT", "10", "0", {{41, "2"}, {42, "2"}, {50, "30"}}) +
                   Insert("BOLT", "20", "0", {{41, "2"}, {42, "2"}, {50, "30"}}) +
                   Insert("BOLT", "30", "0", {{42, "-1"}}) +
                   DxfPairs({{0, "DIMENSION"}, {8, "DIM"}, {2, "*D1"}, {10, "1"}, {20, "1"}}));
}

// Seven plates (five alike, two turned) and two bolts in the model.
std::string PartsDrawing() {
  std::string entities;
  for (int i = 0; i < 7; ++i) {
    const std::string x = std::to_string(100 * i);
    entities +=
        i < 5 ? Insert("PLATE", x.c_str(), "0") : Insert("PLATE", x.c_str(), "50", {{50, "90"}});
  }
  entities += Insert("BOLT", "0", "-40") + Insert("BOLT", "5", "-40");
  return DxfDrawing(PartsBlocks(), entities);
}

// C0 places C1, ... C29 places C30, which places LEAF three times; LEAF places TIP twice.
// The copies of LEAF lie at the deepest level a copy may hold, so their TIPs are left out.
std::string DeepDrawing() {
  std::string blocks = Block("TIP", DxfLine("0", "0", "0", "1")) +
                       Block("LEAF", DxfLine("0", "0", "1", "0") + Insert("TIP", "0", "0") +
                                         Insert("TIP", "1", "0"));
  for (int i = 0; i <= 30; ++i) {
    std::string inner = i < 30 ? Insert("C" + std::to_string(i + 1), "1", "0")
                               : Insert("LEAF", "0", "0") + Insert("LEAF", "0", "1") +
                                     Insert("LEAF", "0", "2", {{50, "90"}});
    blocks += Block("C" + std::to_string(i), inner);
  }
  return DxfDrawing(blocks, Insert("C0", "0", "0"));
}

class Dump {
 public:
  std::string Text;

  void Group(const MGroup& group, int depth) {
    Line(depth, "group " + Head(group) + Attributes(group));
    Line(depth, "  counter " + std::to_string(group.NameCounter) + " offset " +
                    Numbers({group.Offset.x, group.Offset.y, group.Offset.z}) + " scale " +
                    Numbers({group.Scale, group.Extra.x, group.Extra.y, group.Extra.z}) +
                    " rotation " + Numbers({group.Rotation}) + " base " + Point(group.BasePoint) +
                    " flags " + std::to_string(group.Modified) + std::to_string(group.NoRefresh));
    Line(depth, "  arrays " + Array(group.Points) + Array(group.Circles) + Array(group.Lines) +
                    Array(group.SLines) + Array(group.Texts) + Array(group.Groups) +
                    Array(group.Splines) + Array(group.Beziers) + Array(group.Drews) +
                    Array(group.Measures) + Array(group.Angles) + Array(group.ViewPorts));
    for (int i = 0; i < group.Points.Count; ++i) {
      const MPoint& p = group.Points.Data[i];
      Line(depth + 1, "point " + Point(p) + Attributes(p));
    }
    for (int i = 0; i < group.Circles.Count; ++i) {
      const MCircle& c = group.Circles.Data[i];
      Line(depth + 1, "circle " + Head(c) + Attributes(c) + " " + Point(c.Org) + Point(c.Ps) +
                          Point(c.Pe) + Numbers({c.cx, c.cy, c.Reserved, c.R}) +
                          Ints({c.Arc, c.EndsSet, c.Dir}));
    }
    for (int i = 0; i < group.Lines.Count; ++i) {
      const MLine& l = group.Lines.Data[i];
      Line(depth + 1,
           "line " + Head(l) + Attributes(l) + " " + Point(l.Ps) + Point(l.Pe) +
               Numbers({l.DeltaX, l.DeltaY, l.RefA, l.RefB, l.A, l.B, l.C, l.Slope, l.Intercept}) +
               Ints({l.Dir, l.Segment, l.Vertical, l.EndsSet}));
    }
    for (int i = 0; i < group.Texts.Count; ++i) {
      const MText& t = group.Texts.Data[i];
      Line(depth + 1, "text " + Head(t) + Attributes(t) + " " +
                          Numbers({t.x, t.y, t.z, t.Angle, t.Height, t.CharWidth, t.Length}) +
                          Ints({t.Flag}) + " [" + std::string(FieldText(t.Text)) + "] [" +
                          std::string(FieldText(t.AltText)) + "]");
    }
    for (int i = 0; i < group.Splines.Count; ++i) {
      const MSpline& s = group.Splines.Data[i];
      std::string points;
      for (int j = 0; j < s.Spline::Points.Count; ++j) {
        points += Point(s.Spline::Points.Data[j]);
      }
      Line(depth + 1, "spline " + Head(s) + Attributes(s) + " " + points + Array(s.Spline::Points) +
                          Array(s.Weights) + Array(s.Knots) + Array(s.Arcs) + Array(s.Points) +
                          Numbers({s.Degree, s.BDegree, s.Pitch, s.LineTol, s.ArcTol}) +
                          Ints({s.Kind, s.Points.Ready}));
    }
    for (int i = 0; i < group.Groups.Count; ++i) {
      Group(group.Groups.Data[i], depth + 1);
    }
  }

 private:
  void Line(int depth, const std::string& line) {
    Text += std::string(2 * depth, ' ') + line + "\n";
  }

  static std::string Numbers(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) {
      char number[40];
      std::snprintf(number, sizeof number, "%a ", v);
      text += number;
    }
    return text;
  }

  static std::string Ints(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) {
      text += std::to_string(v) + " ";
    }
    return text;
  }

  static std::string Head(const ObjList& head) {
    return "[" + std::string(FieldText(head.Name)) + "] " +
           Ints({head.ObjType, head.No, head.SubNo});
  }

  static std::string Attributes(const MObj& o) {
    return Ints({o.Color, o.Visible, o.Select, o.Layer, o.Width, o.LineType});
  }

  static std::string Point(const LPoint& p) {
    return "(" + Head(p) + Numbers({p.x, p.y, p.z}) + ")";
  }

  template <typename T>
  static std::string Array(const MARRY<T>& array) {
    return Ints({array.Count, array.Capacity, array.Now, array.Step}) + "| ";
  }
};

// The document as read, and what the reading left out.
std::string Read(const std::string& drawing, int option, size_t copyBudget) {
  TCal doc;
  TDxfFile reader;
  reader.CopyBudget = copyBudget;
  EXPECT_EQ(ReadDxfString(doc, drawing, option, &reader), 1);
  Dump dump;
  dump.Group(doc, 0);
  return dump.Text + "left out " + std::to_string(reader.Notes.ElementsLeftOut) + ", budget " +
         std::to_string(reader.CopyBudget) + "\n";
}

TEST(DxfBlockCopies, AreTheDrawingAsItWasAlwaysRead) {
  const std::string parts = PartsDrawing();
  // The budget the whole drawing takes, then two fifths of it, which cuts the copies of the model
  // in the middle of the plates placed alike.
  TCal whole;
  TDxfFile reader;
  ASSERT_EQ(ReadDxfString(whole, parts, 1, &reader), 1);
  const size_t used = kDxfCopyBudget - reader.CopyBudget;
  std::string text = "parts, circle points\n" + Read(parts, 1, kDxfCopyBudget);
  text += "parts, block points, no circle points\n" + Read(parts, 4, kDxfCopyBudget);
  text += "parts, two fifths of the budget\n" + Read(parts, 1, used * 2 / 5);
  text += "deep\n" + Read(DeepDrawing(), 0, kDxfCopyBudget);
  TempFolder folder;
  const std::string path = folder.File("block_copies.txt");
  WriteBytes(path, text);
  EXPECT_TRUE(MatchesGolden(path, "block_copies.txt"));
}

}  // namespace
