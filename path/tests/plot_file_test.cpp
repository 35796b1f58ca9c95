// The path file: what is written, what is read back, and what is refused.
#include "path/plot_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include "document/marry.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "test_support/allocation_failures.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

// Builds a named point; the z of 4.0 is never written to the path file, so the round trip below
// reads it back as 0.
LPoint Named(const char* name, double x, double y) {
  LPoint p(x, y, 4.0);
  CopyField(p.Name, name);
  return p;
}

// Builds an element from its label, motion code and ends; every other field keeps the value a
// default TRIMLINE holds.
TRIMLINE Element(const char* label, int g, LPoint start, LPoint end) {
  TRIMLINE e;
  CopyField(e.Label, label);
  e.G = g;
  e.Start = start;
  e.End = end;
  return e;
}

// Each test works on real files in its own temporary folder, so writes and reads go through the
// same file calls the program uses.
class PlotFile : public testing::Test {
 protected:
  // Fails the test unless WritePlotFile returns 1, then returns the file's raw bytes; comparisons
  // therefore see CRLF line ends, which is why expected texts pass through Crlf.
  std::string Write(TPlot& plot, const std::string& name = "out.p2s") {
    std::string file = Folder.File(name);
    EXPECT_EQ(WritePlotFile(plot, file.c_str()), 1);
    return ReadBytes(file);
  }
  // Writes the text unchanged to in.p2s and reads it into the plot; returns ReadPlotFile's result,
  // 1 when read and 0 when refused, with the reason filled in only when a string is given.
  int Read(TPlot& plot, const std::string& text, std::string* reason = nullptr) {
    std::string file = Folder.File("in.p2s");
    WriteBytes(file, text);
    return ReadPlotFile(plot, file.c_str(), reason);
  }

  TempFolder Folder;
};

// A default path writes the magic word, its mode 0 and a point count of 0, one per line.
TEST_F(PlotFile, EmptyGeometryPathIsThreeLines) {
  TPlot plot;
  EXPECT_EQ(Write(plot), Crlf("ZUNBELDATAFILE\n0\n0\n"));
}

// A trim file holds the magic word, mode 1 and the point count, each point as "1000 name" then "x
// y", then the element count and each element as "1002 label" then G, D, centre x and y, R, start
// x and y, end x and y.
TEST_F(PlotFile, TrimPathWritesPointsThenElements) {
  TPlot plot;
  plot.Mode = PlotModeTrim;
  plot.Points.Add(Named("p1", 1, 2.5));
  plot.Points.Add(Named("p2", -0.125, 5e-9));
  TRIMLINE arc = Element("G3p1,p2+ZM", 3, LPoint(1, 2.5), LPoint(-0.125, 0));
  arc.D = 7;
  arc.Center = LPoint(0.5, -1);
  arc.R = 3.25;
  arc.Offset = 1;
  arc.ZMove = kDepthToggle;
  plot.AddTrimLine(Element("G1Start,p1", 1, LPoint(0, 0), LPoint(1, 2.5)));
  plot.AddTrimLine(arc);
  // Every number has 14 decimals, so 5e-9 is written as 0.00000000000000; the first element's D,
  // never set by Element, comes out as 10, and neither Offset nor ZMove appears.
  EXPECT_EQ(Write(plot), Crlf("ZUNBELDATAFILE\n1\n2\n"
                              "1000 p1\n1.00000000000000 2.50000000000000 \n"
                              "1000 p2\n-0.12500000000000 0.00000000000000 \n"
                              "2\n"
                              "1002 G1Start,p1\n"
                              "1 10 0.00000000000000 0.00000000000000 0.00000000000000   "
                              "0.00000000000000 0.00000000000000 1.00000000000000 "
                              "2.50000000000000 \n"
                              "1002 G3p1,p2+ZM\n"
                              "3 7 0.50000000000000 -1.00000000000000 3.25000000000000   "
                              "1.00000000000000 2.50000000000000 -0.12500000000000 "
                              "0.00000000000000 \n"));
  // A successful write stores the file's name in the plot.
  EXPECT_EQ(FieldText(plot.FileName), Folder.File("out.p2s"));
  EXPECT_EQ(plot.Points.Now, 1);
  EXPECT_EQ(plot.Path.Lines.Now, 1);
}

// Mode 3 writes the corner radius right after the mode and then only the points; the element added
// to the path is not written at all.
TEST_F(PlotFile, AraRPathWritesItsCornerRadiusAndNoElements) {
  TPlot plot;
  plot.Mode = PlotModeAraR;
  plot.AraR = 2.5;
  plot.Points.Add(Named("a", 0, 0));
  plot.AddTrimLine(Element("e", kFeedMotion, LPoint(0, 0), LPoint(1, 1)));
  EXPECT_EQ(Write(plot), Crlf("ZUNBELDATAFILE\n3\n2.50000000000000\n1\n1000 a\n0.00000000000000 "
                              "0.00000000000000 \n"));
}

// The values carry more digits than 14 decimals keep (1/3, the long negative) or sit near the
// rounding edges (2e-7, 1e6 + 0.1), so the read-back values are only those the text can hold.
TEST_F(PlotFile, RoundTripRestoresGeometryAndLabels) {
  TPlot plot;
  plot.Mode = PlotModeTrim;
  const double values[] = {1.0 / 3, -123456.789012345678, 2e-7, 1e6 + 0.1};
  for (int i = 0; i < 4; ++i) {
    plot.Points.Add(Named(("pt" + std::to_string(i)).c_str(), values[i], -values[3 - i]));
  }
  TRIMLINE arc = Element("G2pt0,pt1", 2, LPoint(values[0], values[1]), LPoint(values[2], 1));
  arc.Center = LPoint(values[3], values[0]);
  arc.R = values[1];
  arc.D = 1;
  arc.Offset = 1;
  arc.ZMove = kDepthPlunge;
  plot.AddTrimLine(arc);
  plot.AddTrimLine(Element("G0pt1,pt2", 0, LPoint(1, 1), LPoint(2, 2)));
  Write(plot);

  // The stale point and CallNo of 300 show that a read replaces what the target held: CallNo
  // becomes 100 and the drilling steps are emptied.
  TPlot back;
  back.Points.Add(Named("stale", 9, 9));
  back.Drilling.CallNo = 300;
  ASSERT_EQ(ReadPlotFile(back, Folder.File("out.p2s").c_str()), 1);
  EXPECT_EQ(back.Mode, PlotModeTrim);
  EXPECT_EQ(back.Drilling.CallNo, 100);
  EXPECT_EQ(back.Drilling.Steps.Count, 0);
  // Gives what a value becomes after being printed with %.14f and parsed again, which is what the
  // read must return exactly.
  auto fourteen = [](double v) {
    double parsed = 0;
    EXPECT_TRUE(ParseDouble(FormatText("%.14f", v), parsed));
    return parsed;
  };
  ASSERT_EQ(back.Points.Count, 4);
  for (int i = 0; i < 4; ++i) {
    const LPoint& p = back.Points.Data[i];
    EXPECT_EQ(FieldText(p.Name), "pt" + std::to_string(i));
    EXPECT_EQ(p.x, fourteen(values[i]));
    EXPECT_EQ(p.y, fourteen(-values[3 - i]));
    // The read sets z to 0, ObjType to 1000 and No to -1 for every point, whatever the written
    // point held.
    EXPECT_EQ(p.z, 0.0);
    EXPECT_EQ(p.ObjType, 1000);
    EXPECT_EQ(p.No, -1);
  }
  ASSERT_EQ(back.Path.Lines.Count, 2);
  const TRIMLINE& e = back.Path.Lines.Data[0];
  EXPECT_EQ(FieldText(e.Label), "G2pt0,pt1");
  EXPECT_EQ(e.G, kClockwiseArc);
  EXPECT_EQ(e.D, 1);
  EXPECT_EQ(e.Center.x, fourteen(values[3]));
  EXPECT_EQ(e.Center.y, fourteen(values[0]));
  EXPECT_EQ(e.R, fourteen(values[1]));
  EXPECT_EQ(e.Start.x, fourteen(values[0]));
  EXPECT_EQ(e.End.x, fourteen(values[2]));
  EXPECT_EQ(e.End.y, 1.0);
  // Offset and ZMove are not part of the file.
  EXPECT_EQ(e.Offset, 0);
  EXPECT_EQ(e.ZMove, kDepthNone);
  // Element ends are read as coordinates alone, without names.
  EXPECT_EQ(FieldText(e.Start.Name), "");
  EXPECT_EQ(FieldText(back.Path.Lines.Data[1].Label), "G0pt1,pt2");
  EXPECT_EQ(back.Path.Lines.Data[1].G, kRapidMotion);

  // Written again, the file is the same.
  EXPECT_EQ(Write(back, "again.p2s"), ReadBytes(Folder.File("out.p2s")));
}

// Reading a mode 3 file sets the corner radius and clears the element the target held before,
// though the file has no element section.
TEST_F(PlotFile, AraRReadBackSetsRadiusAndEmptiesElements) {
  TPlot plot;
  plot.AddTrimLine(Element("old", kFeedMotion, LPoint(0, 0), LPoint(1, 1)));
  ASSERT_EQ(Read(plot, "ZUNBELDATAFILE\n3\n1.75\n1\n1000 a\n2 3\n"), 1);
  EXPECT_EQ(plot.Mode, PlotModeAraR);
  EXPECT_EQ(plot.AraR, 1.75);
  EXPECT_EQ(plot.Points.Count, 1);
  EXPECT_EQ(plot.Path.Lines.Count, 0);
}

// Records are read word by word, so blanks serve as well as line ends; mode 2 reads its two points
// and stops, leaving the element count and record after them unread, and "3e1" reads as 30.
TEST_F(PlotFile, AraPathReadsPointsOnly) {
  TPlot plot;
  plot.AddTrimLine(Element("old", kFeedMotion, LPoint(0, 0), LPoint(1, 1)));
  ASSERT_EQ(Read(plot, "ZUNBELDATAFILE 2 2 1000 a 1 2 1000 b 3e1 -4 1 1002 x 1 10 0 0 0 0 0 1 1"),
            1);
  EXPECT_EQ(plot.Mode, PlotModeAra);
  ASSERT_EQ(plot.Points.Count, 2);
  EXPECT_EQ(plot.Points.Data[1].x, 30.0);
  EXPECT_EQ(plot.Path.Lines.Count, 0);
}

// The magic word must match exactly, case and blanks included; an empty file is refused too, and
// each refusal leaves points, elements, steps and mode as they were.
TEST_F(PlotFile, RefusesWrongMagicAndKeepsThePath) {
  for (const char* text : {"ZUNBELDATAFILEX\n0\n0\n", "zunbeldatafile\n0\n0\n", "",
                           "QUORDATAFILE\n", "ZUNBEL DATAFILE\n"}) {
    TPlot plot;
    plot.Points.Add(Named("keep", 1, 1));
    plot.AddTrimLine(Element("keep", kFeedMotion, LPoint(0, 0), LPoint(1, 1)));
    plot.Mode = PlotModeTrim;
    EXPECT_EQ(Read(plot, text), 0) << text;
    EXPECT_EQ(plot.Points.Count, 1);
    EXPECT_EQ(plot.Path.Lines.Count, 1);
    EXPECT_EQ(plot.Drilling.Steps.Count, 1);
    EXPECT_EQ(plot.Mode, PlotModeTrim);
    // Even a refused read stores the name of the file it tried in the plot.
    EXPECT_EQ(FieldText(plot.FileName), Folder.File("in.p2s"));
  }
}

// Three points are announced but the third ends after its x: the read still succeeds with the two
// complete points, and CRLF line ends read like LF.
TEST_F(PlotFile, TruncatedFileKeepsTheRecordsReadSoFar) {
  TPlot plot;
  ASSERT_EQ(
      Read(plot, "ZUNBELDATAFILE\r\n1\r\n3\r\n1000 a\r\n1 2 \r\n1000 b\r\n3 4 \r\n1000 c\r\n5"), 1);
  ASSERT_EQ(plot.Points.Count, 2);
  EXPECT_EQ(FieldText(plot.Points.Data[1].Name), "b");
  EXPECT_EQ(plot.Path.Lines.Count, 0);

  // Five elements are announced and the second is cut short, so only the first is kept.
  TPlot elements;
  ASSERT_EQ(
      Read(elements, "ZUNBELDATAFILE\n1\n0\n5\n1002 e1\n1 10 0 0 0 0 0 1 1\n1002 e2\n1 10 0 0"), 1);
  ASSERT_EQ(elements.Path.Lines.Count, 1);
  EXPECT_EQ(FieldText(elements.Path.Lines.Data[0].Label), "e1");
}

// A file of the magic word alone reads successfully as a geometry path.
TEST_F(PlotFile, ModeMissingAfterTheMagicReadsAsGeometry) {
  TPlot plot;
  plot.Mode = PlotModeTrim;
  EXPECT_EQ(Read(plot, "ZUNBELDATAFILE\n"), 1);
  EXPECT_EQ(plot.Mode, PlotModeGeometry);
}

// Reading ends at the Control-Z byte, so the second point after it is never read although the
// count says 2.
TEST_F(PlotFile, ReadingStopsAtControlZ) {
  TPlot plot;
  ASSERT_EQ(Read(plot,
                 "ZUNBELDATAFILE\n0\n2\n1000 a\n1 2\n\x1a"
                 "1000 b\n3 4\n"),
            1);
  EXPECT_EQ(plot.Points.Count, 1);
}

// Names longer than their fields are cut to 99 characters for a point and 255 for an element
// label, not refused.
TEST_F(PlotFile, OverlongNamesAreCutToTheirFields) {
  std::string name(150, 'n');
  std::string label(300, 'l');
  TPlot plot;
  ASSERT_EQ(Read(plot, "ZUNBELDATAFILE\n1\n1\n1000 " + name + "\n1 2\n1\n1002 " + label +
                           "\n1 10 0 0 0 0 0 1 1\n"),
            1);
  ASSERT_EQ(plot.Points.Count, 1);
  EXPECT_EQ(FieldText(plot.Points.Data[0].Name), std::string(99, 'n'));
  ASSERT_EQ(plot.Path.Lines.Count, 1);
  EXPECT_EQ(FieldText(plot.Path.Lines.Data[0].Label), std::string(255, 'l'));
}

// A count of two billion with one record behind it still reads, keeping the one point found before
// the end of the file.
TEST_F(PlotFile, HugeCountsStopAtTheEndOfTheFile) {
  TPlot plot;
  ASSERT_EQ(Read(plot, "ZUNBELDATAFILE\n1\n2000000000\n1000 a\n1 2\n"), 1);
  EXPECT_EQ(plot.Points.Count, 1);
}

// A trim path with two points and one element, to see whether a read changed it.
void FillKept(TPlot& plot) {
  // Mode, radius, points and element all differ from what the test files would give, so a read
  // that changed anything shows in ExpectKept.
  plot.Mode = PlotModeAraR;
  plot.AraR = 1.5;
  plot.Points.Add(Named("keep1", 1, 1));
  plot.Points.Add(Named("keep2", 2, 2));
  plot.AddTrimLine(Element("keep", kFeedMotion, LPoint(1, 1), LPoint(2, 2)));
}

// Checks each value FillKept set, and the single drilling step a fresh TPlot holds, with the
// case's text in every failure message.
void ExpectKept(const TPlot& plot, const std::string& what) {
  EXPECT_EQ(plot.Mode, PlotModeAraR) << what;
  EXPECT_EQ(plot.AraR, 1.5) << what;
  ASSERT_EQ(plot.Points.Count, 2) << what;
  EXPECT_EQ(FieldText(plot.Points.Data[1].Name), "keep2") << what;
  ASSERT_EQ(plot.Path.Lines.Count, 1) << what;
  EXPECT_EQ(FieldText(plot.Path.Lines.Data[0].Label), "keep") << what;
  EXPECT_EQ(plot.Drilling.Steps.Count, 1) << what;
}

// Point names are whole lines of the drawing file, so they may hold blanks or be empty; the path
// file writes each as one word, so that every later field stays in its place.
TEST_F(PlotFile, NamesWithBlanksOrNoneReadBackInPlace) {
  // Blanks, tabs, Control-Z and an empty name each become one underscore, while bytes above 127
  // pass through unchanged; a label with an empty name ("G1") keeps no underscore.
  const struct {
    std::string name;
    std::string word;
  } cases[] = {
      {"hole 1", "hole_1"}, {"", "_"},         {"a\tb c", "a_b_c"},
      {" ", "_"},           {"x\x1ay", "x_y"}, {"\x8C\x8A 2", "\x8C\x8A_2"},
  };
  TPlot plot;
  plot.Mode = PlotModeTrim;
  int i = 0;
  for (const auto& c : cases) {
    // Each point stands at (i, -i) and each element at index i, so every record read back can be
    // matched to its case.
    plot.Points.Add(Named(c.name.c_str(), i, -i));
    plot.AddTrimLine(Element(("G1" + c.name).c_str(), kFeedMotion, LPoint(i, 0), LPoint(0, i)));
    ++i;
  }
  Write(plot);

  TPlot back;
  std::string reason;
  ASSERT_EQ(ReadPlotFile(back, Folder.File("out.p2s").c_str(), &reason), 1) << reason;
  ASSERT_EQ(back.Points.Count, i);
  ASSERT_EQ(back.Path.Lines.Count, i);
  i = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(FieldText(back.Points.Data[i].Name), c.word);
    EXPECT_EQ(back.Points.Data[i].x, i);
    EXPECT_EQ(back.Points.Data[i].y, -i);
    const TRIMLINE& e = back.Path.Lines.Data[i];
    EXPECT_EQ(FieldText(e.Label), "G1" + (c.name.empty() ? "" : c.word));
    EXPECT_EQ(e.G, kFeedMotion);
    EXPECT_EQ(e.Start.x, i);
    EXPECT_EQ(e.End.y, i);
    ++i;
  }
}

// A record that does not begin with its kind's code means the file is read out of step: the read
// fails and the path stays as it was.
TEST_F(PlotFile, RecordWithAnotherCodeIsRefusedAndKeepsThePath) {
  // Each text puts another word where a record code belongs: 1001 for a point, "1000x", 1000 for
  // an element; in the last, "hole" is read as the name, 1 and 1.5 as the coordinates, and "2.5"
  // then stands where the next point's 1000 belongs.
  const char* texts[] = {
      "ZUNBELDATAFILE\n0\n1\n1001 a\n1 2 \n",
      "ZUNBELDATAFILE\n0\n2\n1000 a\n1 2 \n1000x b\n3 4 \n",
      "ZUNBELDATAFILE\n1\n0\n1\n1000 e\n1 10 0 0 0 0 0 1 1 \n",
      // A name with a blank, as an earlier writer wrote it.
      "ZUNBELDATAFILE\n0\n2\n1000 hole 1\n1.5 2.5 \n1000 b\n3 4 \n",
  };
  for (const char* text : texts) {
    TPlot plot;
    FillKept(plot);
    std::string reason;
    EXPECT_EQ(Read(plot, text, &reason), 0) << text;
    // The reason names what was found instead of the code.
    EXPECT_NE(reason.find("instead of"), std::string::npos) << text;
    ExpectKept(plot, text);
  }
}

// A word where a number belongs is refused, not taken as the end of the file: "inf" and "nan"
// (which no writer of ours writes) or a count too large for its kind.
TEST_F(PlotFile, AWordThatIsNoNumberIsRefusedAndKeepsThePath) {
  // Each case's word must be named in the reason: a word for the mode, nan and -nan as the radius,
  // a count beyond its type, inf and 1e999 as coordinates, and 1.5 where an element's integer G
  // belongs.
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"ZUNBELDATAFILE\nthree\n", "three"},
      {"ZUNBELDATAFILE\n3\nnan\n1\n1000 a\n1 2 \n", "nan"},
      {"ZUNBELDATAFILE\n3\n-nan\n1\n1000 a\n1 2 \n", "-nan"},
      {"ZUNBELDATAFILE\n0\n99999999999999999999\n1000 a\n1 2\n", "99999999999999999999"},
      {"ZUNBELDATAFILE\n0\n2\n1000 a\n1 2 \n1000 b\ninf 4 \n", "inf"},
      {"ZUNBELDATAFILE\n1\n0\n2\n1002 e1\n1 10 0 0 0 0 0 1 1\n1002 e2\n1 10 0 0 1e999 0 0 1 1\n",
       "1e999"},
      {"ZUNBELDATAFILE\n1\n0\n1\n1002 e\n1.5 10 0 0 0 0 0 1 1\n", "1.5"},
  };
  for (const auto& c : cases) {
    TPlot plot;
    FillKept(plot);
    std::string reason;
    EXPECT_EQ(Read(plot, c.text, &reason), 0) << c.text;
    EXPECT_EQ(reason, std::string("the path file holds \"") + c.word + "\" where a number belongs")
        << c.text;
    ExpectKept(plot, c.text);
  }
}

// A number that is not finite would be written as "inf" or "nan": the write is refused with the
// reason and the file of that name stays as it was. What the mode does not write is not looked at.
TEST_F(PlotFile, ANumberThatIsNotFiniteIsNotWritten) {
  // The mode decides which values are checked: mode 3 checks the radius, mode 2 the points, mode 1
  // the elements, and the last case passes with a NaN radius and element because mode 2 writes
  // neither.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    int mode;
    double radius, pointY, elementR, elementEndX;
    const char* reason;  // empty: written
  } cases[] = {
      {PlotModeAraR, nan, 1, 0, 1, "the corner radius of the path is not a finite number"},
      {PlotModeAraR, inf, 1, 0, 1, "the corner radius of the path is not a finite number"},
      {PlotModeAra, 2, -inf, 0, 1, "point 2 (b) of the path is not at finite coordinates"},
      {PlotModeTrim, 2, 1, nan, 1,
       "element 1 (G1a,b) of the path holds a value that is not a finite number"},
      {PlotModeTrim, 2, 1, 0, inf,
       "element 1 (G1a,b) of the path holds a value that is not a finite number"},
      {PlotModeAra, nan, 1, nan, inf, ""},
  };
  const std::string file = Folder.File("kept.p2s");
  for (const auto& c : cases) {
    TPlot plot;
    plot.Mode = c.mode;
    plot.AraR = c.radius;
    plot.Points.Add(Named("a", 0, 0));
    plot.Points.Add(Named("b", 1, c.pointY));
    TRIMLINE element = Element("G1a,b", kFeedMotion, LPoint(0, 0), LPoint(c.elementEndX, 1));
    element.R = c.elementR;
    plot.AddTrimLine(element);
    // The file is reset to "old" before each write, so a refused write must leave those bytes in
    // place and a written one must replace them.
    WriteBytes(file, "old");
    std::string reason;
    const int written = WritePlotFile(plot, file.c_str(), &reason);
    EXPECT_EQ(written, c.reason[0] == '\0' ? 1 : 0) << c.reason;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(ReadBytes(file) == "old", written == 0) << c.reason;
    // The folder must hold that one file afterwards, so neither a refused nor a successful write
    // leaves another file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << c.reason;
  }
}

TEST_F(PlotFile, BudgetRefusesAFileThatHoldsMore) {
  TPlot plot;
  plot.Mode = PlotModeTrim;
  plot.Points.Add(Named("a", 1, 2));
  plot.Points.Add(Named("b", 3, 4));
  plot.AddTrimLine(Element("e", kFeedMotion, LPoint(1, 2), LPoint(3, 4)));
  Write(plot);
  const std::string file = Folder.File("out.p2s");
  // The budget is the bytes the read records take in memory: two points and one element here, so
  // one byte less is refused and the exact size is accepted.
  const size_t needed = 2 * sizeof(LPoint) + sizeof(TRIMLINE);

  TPlot refused;
  FillKept(refused);
  std::string reason;
  EXPECT_EQ(ReadPlotFile(refused, file.c_str(), &reason, needed - 1), 0);
  EXPECT_EQ(reason, "the points and elements of the path file would take more than " +
                        std::to_string(needed - 1) + " bytes");
  // A read refused for its budget leaves the target as FillKept made it.
  ExpectKept(refused, "over budget");

  TPlot read;
  ASSERT_EQ(ReadPlotFile(read, file.c_str(), &reason, needed), 1);
  EXPECT_EQ(read.Points.Count, 2);
  EXPECT_EQ(read.Path.Lines.Count, 1);
}

// Memory running out at any allocation of a read leaves the path as it was.
TEST_F(PlotFile, AllocationFailureLeavesThePathAsItWas) {
  // Forty points and forty elements give the read several allocations to fail at.
  TPlot plot;
  plot.Mode = PlotModeTrim;
  for (int i = 0; i < 40; ++i) {
    plot.Points.Add(Named("p", i, i));
    plot.AddTrimLine(Element("e", kFeedMotion, LPoint(i, 0), LPoint(0, i)));
  }
  Write(plot);
  const std::string file = Folder.File("out.p2s");
  std::optional<TPlot> target;
  // Prepare gives each run a fresh target filled by FillKept; Command returns false when the read
  // threw bad_alloc, and AfterFailure then checks that the target kept every value.
  const int failures =
      RunWithEachAllocationFailing({.FailAt = FailSlotAllocation,
                                    .Prepare =
                                        [&] {
                                          target.emplace();
                                          FillKept(*target);
                                        },
                                    .Command =
                                        [&] {
                                          try {
                                            EXPECT_EQ(ReadPlotFile(*target, file.c_str()), 1);
                                          } catch (const std::bad_alloc&) {
                                            return false;
                                          }
                                          return true;
                                        },
                                    .AfterFailure = [&] { ExpectKept(*target, "out of memory"); }});
  // More than one allocation was made to fail in turn, and the final run read all forty points and
  // elements.
  EXPECT_GT(failures, 1);
  EXPECT_EQ(target->Points.Count, 40);
  EXPECT_EQ(target->Path.Lines.Count, 40);
}

// A null name and a name of 300 characters are refused by both calls before the plot's file name
// is touched.
TEST_F(PlotFile, NoNameOrTooLongANameIsRefusedUntouched) {
  TPlot plot;
  CopyField(plot.FileName, "before.p2s");
  EXPECT_EQ(WritePlotFile(plot, nullptr), 0);
  EXPECT_EQ(ReadPlotFile(plot, nullptr), 0);
  std::string tooLong = Folder.File(std::string(300, 'x'));
  EXPECT_EQ(WritePlotFile(plot, tooLong.c_str()), 0);
  EXPECT_EQ(ReadPlotFile(plot, tooLong.c_str()), 0);
  EXPECT_EQ(FieldText(plot.FileName), "before.p2s");
}

// A name in a folder that does not exist fails, yet the plot still takes that name; an empty name
// fails as well.
TEST_F(PlotFile, FileThatCannotBeCreatedOrReplacedIsAFailure) {
  TPlot plot;
  std::string missingFolder = Folder.File("no/such/folder/a.p2s");
  EXPECT_EQ(WritePlotFile(plot, missingFolder.c_str()), 0);
  EXPECT_EQ(FieldText(plot.FileName), missingFolder);
  EXPECT_EQ(WritePlotFile(plot, ""), 0);
  // A folder in the way: the file is written but cannot replace its target.
  std::string folder = Folder.File("taken");
  std::filesystem::create_directory(folder);
  EXPECT_EQ(WritePlotFile(plot, folder.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Only the folder remains in the temporary folder, so the file written beside it was not left
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
  // Reading a file in a folder that does not exist fails as well.
  EXPECT_EQ(ReadPlotFile(plot, missingFolder.c_str()), 0);
}

}  // namespace
