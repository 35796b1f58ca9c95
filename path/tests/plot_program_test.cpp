// The path NC program writer: bodies by mode, arcs, compensation, depth actions, template
// parts, and the outputs it refuses.
#include "path/plot_program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/fixed_field.h"
#include "program_fixtures.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

// Each test gets a fresh folder, a plot with a tool from UseTool, and body-only settings, which it
// changes before calling Program.
class PlotProgram : public testing::Test {
 protected:
  PlotProgram() { UseTool(Plot); }

  // The program's text with LF line ends; every line must have ended in CR LF.
  std::string Program() {
    // Returns an empty string when the writer refuses, and puts the reason in Error; later tests
    // rely on both.
    std::string bytes = WriteProgram(Plot, Post, Folder, XYMode, &Error);
    std::string text;
    // Drops each CR after checking that an LF follows it, and checks that each LF has a CR before
    // it, so "X1.0\r\n" comes back as "X1.0\n" and any bare line end fails the test.
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
        continue;
      }
      EXPECT_TRUE(bytes[i] != '\n' || (i > 0 && bytes[i - 1] == '\r')) << "lone LF at " << i;
      text += bytes[i];
    }
    return text;
  }

  void AddPoint(double x, double y) { Plot.Points.Add(LPoint(x, y)); }

  TempFolder Folder;
  TPlot Plot;
  PostData Post = BodyOnly();
  std::string Error;
  bool XYMode = true;
};

TEST_F(PlotProgram, PointsInTheXYMode) {
  AddPoint(10, 5);
  AddPoint(0, 0);
  // Nonzero whole numbers get ".0" and zero is written bare: 10 gives "10.0", while 0 gives "0".
  EXPECT_EQ(Program(), "X10.0Y5.0\nX0Y0\n");
  EXPECT_EQ(Plot.FirstAxis, 'X');
  EXPECT_EQ(Plot.SecondAxis, 'Y');
  EXPECT_EQ(Plot.DepthAxis, 'Z');
  EXPECT_EQ(Plot.SecondAxisFactor, 1.0);
}

TEST_F(PlotProgram, PointsInTheZXModeHalveTheSecondCoordinate) {
  XYMode = false;
  AddPoint(10, 5);
  AddPoint(0, 0);
  // In the ZX mode the first coordinate goes on Z and the second on X at half its value, so 5
  // becomes 2.5.
  EXPECT_EQ(Program(), "Z10.0X2.5\nZ0X0\n");
  EXPECT_EQ(Plot.DepthAxis, 'Y');
  EXPECT_EQ(Plot.SecondAxisFactor, 0.5);
}

TEST_F(PlotProgram, PolylineFeedsFromTheFirstPoint) {
  Plot.Mode = PlotModeAra;
  AddPoint(0, 0);
  AddPoint(10, 0);
  AddPoint(10, 10);
  // The first point is written with no motion code; G1 appears once, on the second point, and
  // stays in force for the third.
  EXPECT_EQ(Program(), "X0Y0\nG1X10.0Y0\nX10.0Y10.0\n");
}

// The approach and the first cut each on a line of its own, one motion code on each.
TEST_F(PlotProgram, PolylinePassesCarryTheApproachAndTheRetract) {
  Plot.Mode = PlotModeAra;
  AddPoint(0, 0);
  AddPoint(10, 0);
  Post.PatEnable = true;
  Post.Sub = false;
  Post.Initz = 50;
  Post.rzmove = 2;
  Plot.Drilling.Steps.Data[0].Q = 0;
  // With Q at 0 only the finish pass at Z-5 is written. The approach is a rapid to Z2.0 followed
  // by a feed down, and rzmove 2 retracts to Initz 50.
  EXPECT_EQ(Program(), "N10(FINEZ-5.0)\nX0Y0\nG0Z2.0\nG1Z-5.0\nG1X10.0Y0\nG0Z50.0\n");
}

TEST_F(PlotProgram, EmptyBodiesStillWriteTheParts) {
  Post.PEnable = true;
  Post.ProgNO = "O1";
  Post.PStart = "G90";
  Post.PEnd = "M30;";
  // With no points or elements, only the parts are written, and the closing ";" of PEnd adds no
  // line.
  for (int mode : {PlotModeGeometry, PlotModeTrim, PlotModeAra, PlotModeAraR}) {
    Plot.Mode = mode;
    EXPECT_EQ(Program(), "O1\nG90\nM30\n") << mode;
  }
}

// A path has moves exactly where its body writes some: a chain of elements in the Trim and AraR
// modes, two points of the Ara polyline, one point of the geometry mode.
TEST_F(PlotProgram, APathHasMovesWhereItsBodyWritesSome) {
  // Checks 4 modes × 0 to 2 points × 0 or 1 elements, 24 plots in all. The settings write no
  // parts, so an empty program means the body wrote no moves.
  for (int mode : {PlotModeGeometry, PlotModeTrim, PlotModeAra, PlotModeAraR}) {
    for (int points = 0; points <= 2; ++points) {
      for (int blocks = 0; blocks <= 1; ++blocks) {
        Plot.Mode = mode;
        Plot.Points.Clear();
        Plot.Path.Lines.Clear();
        for (int i = 0; i < points; ++i) {
          AddPoint(10 * i, 5);
        }
        if (blocks > 0) {
          TRIMLINE cut;
          cut.End = LPoint(10, 0);
          Plot.AddTrimLine(cut);
        }
        EXPECT_EQ(PlotHasMoves(Plot), !Program().empty())
            << "mode " << mode << ", " << points << " points, " << blocks << " blocks";
      }
    }
  }
}

// A rounded free-hand path begins with a cut: it is first led to its start by a rapid move, in
// the air, rather than cut from wherever the tool stands.
TEST_F(PlotProgram, AraRPathsArePositionedAtTheirStartAndWriteTheirElements) {
  Plot.Mode = PlotModeAraR;
  Plot.AddTrimLine(Straight(3, 0, 4, 0));
  Plot.AddTrimLine(Arc(kCounterClockwiseArc, 4, 0, 5, 1, 4, 1, 1));
  EXPECT_EQ(Program(), "X3.0Y0\nG1X4.0Y0\nG3X5.0Y1.0I0J1.0\n");
}

TEST_F(PlotProgram, MotionCodesAreWrittenOnlyWhenTheyChange) {
  Plot.Mode = PlotModeTrim;
  Plot.AddTrimLine(Straight(0, 0, 1, 0, kRapidMotion));
  Plot.AddTrimLine(Straight(1, 0, 2, 0));
  Plot.AddTrimLine(Straight(2, 0, 3, 0));
  // The third element repeats G1, so its line carries coordinates alone.
  EXPECT_EQ(Program(), "X1.0Y0\nG1X2.0Y0\nX3.0Y0\n");
}

TEST_F(PlotProgram, SplineFollowingElementsAreFeedMoves) {
  Plot.Mode = PlotModeTrim;
  Plot.AddTrimLine(Straight(0, 0, 1, 0, kFollowSplineForward));
  Plot.AddTrimLine(Straight(1, 0, 2, 1, kFollowSplineBackward));
  Plot.AddTrimLine(Straight(2, 1, 3, 1, kFeedMotion));
  Plot.AddTrimLine(Straight(3, 1, 4, 1, kFollowSplineForward));
  std::string program = Program();
  EXPECT_EQ(program, "G0X0Y0\nG1X1.0Y0\nX2.0Y1.0\nX3.0Y1.0\nX4.0Y1.0\n");
  EXPECT_EQ(program.find("G6"), std::string::npos);
  EXPECT_EQ(program.find("G7"), std::string::npos);
}

TEST_F(PlotProgram, CompensationCodesAreWrittenAsStraightMoves) {
  Plot.Mode = PlotModeTrim;
  Plot.AddTrimLine(Straight(0, 0, 1, 0, 41));
  Plot.AddTrimLine(Straight(1, 0, 2, 0, 40));
  // A compensation code is written ahead of G1 on the same line.
  EXPECT_EQ(Program(), "G0X0Y0\nG41G1X1.0Y0\nG40G1X2.0Y0\n");
}

TEST_F(PlotProgram, CompensationTogglesWithTheToolsOffsetNumber) {
  Plot.Mode = PlotModeTrim;
  TRIMLINE on = Straight(0, 0, 5, 0);
  on.Offset = 1;
  on.D = 10;
  TRIMLINE off = Straight(5, 0, 5, 5);
  off.Offset = 1;
  off.D = 22;
  Plot.AddTrimLine(on);
  Plot.AddTrimLine(Straight(5, 0, 5, 0));
  Plot.AddTrimLine(off);
  TRIMLINE arc = Arc(kCounterClockwiseArc, 5, 5, 0, 5, 2.5, 5, 2.5);
  arc.Offset = 1;
  Plot.AddTrimLine(arc);
  // As the expected text shows, G41 with D7 goes on the first offset element and G40 on the next
  // offset element. The arc writes no compensation code, and the D values 10 and 22 set on the
  // elements appear nowhere in the output.
  EXPECT_EQ(Program(), "G0X0Y0\nG1G41D7X5.0Y0\nX5.0Y0\nG40X5.0Y5.0\nG3X0Y5.0I-2.5J0\n");
}

// Centre (0, 0), radius 5: the R word is negative for a sweep beyond a half turn, counted in
// the arc's own direction.
TEST_F(PlotProgram, ArcsByRadius) {
  struct Case {
    int g;
    double ex, ey;
    const char* line;
  };
  Post.r = 1;
  // From (5,0), counter-clockwise to (0,5) is a quarter turn and gives R5.0, while clockwise to
  // (0,5) is three quarters and gives R-5.0. The last case is exactly half a turn and stays
  // positive.
  for (Case c : {Case{3, 0, 5, "G3X0Y5.0R5.0\n"}, Case{2, 0, 5, "G2X0Y5.0R-5.0\n"},
                 Case{3, 0, -5, "G3X0Y-5.0R-5.0\n"}, Case{2, 0, -5, "G2X0Y-5.0R5.0\n"},
                 Case{3, -5, 0, "G3X-5.0Y0R5.0\n"}}) {
    Plot.Path.Lines.Clear();
    Plot.Mode = PlotModeTrim;
    Plot.AddTrimLine(Arc(c.g, 5, 0, c.ex, c.ey, 0, 0, 5));
    EXPECT_EQ(Program(), std::string("G0X5.0Y0\n") + c.line)
        << c.g << " to " << c.ex << "," << c.ey;
  }
}

TEST_F(PlotProgram, ArcCentresAreNotScaledInTheZXMode) {
  XYMode = false;
  Plot.Mode = PlotModeTrim;
  Plot.AddTrimLine(Arc(kClockwiseArc, 0, 0, 4, 4, 0, 4, 4));
  // The end point is halved from 4 to X2.0, but the centre offset is written as I0 J4.0, unscaled.
  EXPECT_EQ(Program(), "G0Z0X0\nG2Z4.0X2.0I0J4.0\n");
}

TEST_F(PlotProgram, DepthActionsOfTheElements) {
  Post.PatEnable = true;
  Post.Sub = false;
  Post.zmove = 1;
  Post.Initz = 80;
  Plot.Mode = PlotModeTrim;
  TRIMLINE high = Straight(0, 0, 1, 0);
  high.ZMove = kDepthToInitialHeight;
  TRIMLINE plunge = Straight(1, 0, 2, 0);
  plunge.ZMove = kDepthPlunge;
  TRIMLINE ramp = Straight(2, 0, 3, 0);
  ramp.ZMove = kDepthRamp;
  TRIMLINE along = Arc(kCounterClockwiseArc, 3, 0, 4, 1, 3, 1, 1);
  along.ZMove = kDepthAlongElement;
  for (const TRIMLINE& e : {high, plunge, ramp, along}) {
    Plot.AddTrimLine(e);
  }
  Plot.Drilling.Steps.Data[0].Q = 0;
  // Each depth word follows its element's move: Initz 80 after the first, Z-5.0 on its own line
  // after the plunge and ramp elements, and Z-5.0 on the arc line itself. The closing rapid to
  // Z10.0 comes after the last element.
  EXPECT_EQ(Program(),
            "N10(FINEZ-5.0)\nG0X0Y0\nG1X1.0Y0\nG0Z80.0\nG1X2.0Y0\nZ-5.0\nX3.0Y0\nZ-5.0\n"
            "G3X4.0Y1.0Z-5.0I0J1.0\nG0Z10.0\n");
}

TEST_F(PlotProgram, DepthActionsAreLeftOutWithoutPasses) {
  MakeContour(Plot);
  Plot.Path.Lines.Data[1].ZMove = kDepthAlongElement;
  // PatEnable is off, so the element's depth action writes nothing.
  EXPECT_EQ(Program(), "X10.0Y0\nG1X10.0Y10.0\nG3X5.0Y15.0I-5.0J0\nG1X0Y0\n");
}

// The words each entry and retract kind gives the macro loop, which keeps them in the path.
TEST_F(PlotProgram, ApproachAndRetractWordsOfEachKind) {
  struct Case {
    int zmove, rzmove;
    const char* approach;
    const char* retract;
  };
  Post.PatEnable = true;
  Post.UseMacro = true;
  Post.Rapz = 7.5;
  Post.Initz = 90;
  // zmove 0 rapids to Z2.0 and then feeds, 2 feeds directly, and 1, 3 and the unknown 9 give a
  // bare Z#1. rzmove 0 and 9 retract to Rapz 7.5, 1 to Z2.0, and 2 to Initz 90.
  for (Case c : {Case{0, 0, "G0Z2.0\nG1Z#1", "G0Z7.5\n"}, Case{1, 1, "Z#1", "G0Z2.0\n"},
                 Case{2, 2, "G1Z#1", "G0Z90.0\n"}, Case{3, 0, "Z#1", "G0Z7.5\n"},
                 Case{9, 9, "Z#1", "G0Z7.5\n"}}) {
    Post.zmove = c.zmove;
    Post.rzmove = c.rzmove;
    ASSERT_NE(Program(), "") << Error;
    EXPECT_EQ(FieldText(Plot.ApproachWords), c.approach) << c.zmove;
    EXPECT_EQ(FieldText(Plot.RetractWords), c.retract) << c.rzmove;
    // The plunge and ramp words stay the same whatever the entry and retract kinds are.
    EXPECT_EQ(FieldText(Plot.PlungeWord), "Z#1");
    EXPECT_EQ(FieldText(Plot.RampWord), "Z#10");
  }
}

// The sub-program of written-out passes descends from the preset height by relative moves.
TEST_F(PlotProgram, SubProgramWordsOfEachEntryKind) {
  struct Case {
    int zmove;
    const char* approach;
  };
  Post.PatEnable = true;
  Post.UseMacro = false;
  Post.Initz = 100;
  // The relative moves in each case add up to Initz: with zmove 0, a 97 rapid plus a 3 feed make
  // 100. G90 then restores absolute moves.
  for (Case c : {Case{0, "G91Z-97.0\nG1Z-3.0\nG90"}, Case{1, "G91Z-100.0\nG90"},
                 Case{2, "G91G1Z-100.0\nG90"}}) {
    Post.zmove = c.zmove;
    ASSERT_NE(Program(), "") << Error;
    EXPECT_EQ(FieldText(Plot.ApproachWords), c.approach) << c.zmove;
    EXPECT_EQ(FieldText(Plot.RetractWords), "G91G0Z100.0\nG90\n");
  }
}

TEST_F(PlotProgram, WrittenOutPassesWithoutAStepWriteTheFinishPassOnly) {
  AddPoint(1, 1);
  Post.PatEnable = true;
  Post.Sub = false;
  // Both a zero step and a negative step leave only the finish pass.
  for (double q : {0.0, -2.0}) {
    Plot.Drilling.Steps.Data[0].Q = q;
    EXPECT_EQ(Program(), "N10(FINEZ-5.0)\nX1.0Y1.0\n") << q;
  }
}

TEST_F(PlotProgram, WrittenOutPassesStepUpwardsToo) {
  AddPoint(1, 1);
  Post.PatEnable = true;
  Post.Sub = false;
  TTOOLAT& tool = Plot.Drilling.Steps.Data[0];
  tool.R = -4;
  tool.Q = 1.5;
  tool.Z = -1;
  // From R -4 the passes rise by Q 1.5 to -2.5, and then the finish pass runs at Z -1. The pass
  // labels go up by 10.
  EXPECT_EQ(Program(), "N10(Z-4.0)\nX1.0Y1.0\nN20(Z-2.5)\nX1.0Y1.0\nN30(FINEZ-1.0)\nX1.0Y1.0\n");
}

// A macro loop whose step does not lower the depth would never end on the machine, and a
// step far too small for the depth would write passes without end.
TEST_F(PlotProgram, RefusesDepthPassesThatWouldNotEnd) {
  struct Case {
    bool macro;
    double q;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  AddPoint(1, 1);
  Post.PatEnable = true;
  for (Case c :
       {Case{true, 0}, Case{true, -1}, Case{true, nan}, Case{false, 1e-9}, Case{false, nan}}) {
    Post.UseMacro = c.macro;
    Plot.Drilling.Steps.Data[0].Q = c.q;
    Error.clear();
    EXPECT_EQ(Program(), "") << c.macro << " " << c.q;
    EXPECT_NE(Error.find("depth"), std::string::npos) << Error;
    EXPECT_FALSE(Exists(Post.file));
  }
  // With passes off, the same NaN step is not checked and the body is written.
  Post.PatEnable = false;
  EXPECT_EQ(Program(), "X1.0Y1.0\n");
}

TEST_F(PlotProgram, FeedKeepsItsDecimals) {
  Post.CEnable = true;
  Post.CStart = "";
  Post.CEnd = "";
  Plot.Drilling.Steps.Data[0].F = 0.75;
  // The feed is written as 0.75, not rounded to one decimal.
  EXPECT_EQ(Program(), "S1200M3\nF0.75\n");
}

TEST_F(PlotProgram, MacroLoopLabelWithoutPasses) {
  AddPoint(1, 2);
  Post.UseMacro = true;
  Post.Sub = false;
  Plot.Drilling.CallNo = 7;
  // With CallNo 7, the label N14 follows the body even though passes are off.
  EXPECT_EQ(Program(), "X1.0Y2.0\nN14\n");
}

TEST_F(PlotProgram, OddCallNumbersRoundTheLoopLabelsDown) {
  Post.PatEnable = true;
  Post.UseMacro = true;
  Post.loop = 1;
  Post.Sub = false;
  Plot.Drilling.CallNo = 7;
  std::string program = Program();
  // With CallNo 7, the expected labels are N3 at the loop top, jumps to 10 and 14, and N7 and N14
  // as targets.
  EXPECT_NE(program.find("N3(LOOPTOP)\nIF[#5EQ0]GOTO10\n"), std::string::npos) << program;
  EXPECT_NE(program.find("GOTO14\nN7\n"), std::string::npos);
  EXPECT_NE(program.find("GOTO3\nN14\n"), std::string::npos);
}

TEST_F(PlotProgram, EmptyTextsLeaveEmptyLinesOrTheNumberAlone) {
  Post.PEnable = true;
  Post.ProgNO = "";
  Post.PStart = "";
  Post.PEnd = "";
  Post.PatEnable = true;
  Post.UseMacro = false;
  Post.SubCall = "";
  Post.SubNomCode = "";
  Post.SubRet = "";
  Plot.Drilling.Steps.Data[0].Q = 0;
  // Empty ProgNO and SubRet leave empty lines, and the empty call and label texts leave the number
  // 100 alone. The empty PStart and PEnd write no line at all.
  EXPECT_EQ(Program(), "\nN10(FINEZ-5.0)\nZ95.0\n100\n100\n\n");
}

TEST_F(PlotProgram, TemplateSlotsAreFilledAndUnusedOnesRemoved) {
  XYMode = false;
  Post.FEnable = true;
  Post.Par = false;
  Post.FStart = "(F?START)";
  Post.FEnd = "(END);";
  Post.PEnable = true;
  Post.ProgNO = "O0100";
  Post.PStart = "G90G80;T?M6";
  Post.CEnable = true;
  Post.CStart = "M6;N?G90G00X0Y0T?;G43ZINIH?M1(TOOL)";
  Post.CEnd = "G0ZINIM9";
  Post.PEnd = "M5;M30";
  Post.Initz = 100;
  Plot.StarPoint = LPoint(1, 2);
  // ? slots are filled with the tool's numbers or removed, ZINI becomes Initz as Z100.0, and X0Y0
  // takes the start point, unscaled even in the ZX mode. (TOOL) becomes the tool's name, and with
  // Par off the % lines are left out.
  EXPECT_EQ(Program(),
            "(START)\nO0100\nG90G80\nT3M6\nM6\nG90G00X1.0Y2.0\nG43Z100.0H3M1(EM6)\nS1200M3\n"
            "F250.5\nG0Z100.0M9\nM5\nM30\n(END)\n");
}

TEST_F(PlotProgram, TemplatesWithoutAClosingSemicolonEndTheirLine) {
  Post.FEnable = true;
  Post.PEnable = true;
  Post.FStart = "(A)";
  Post.ProgNO = "O1";
  Post.PStart = "G90";
  Post.PEnd = "G91G28Y0Z0M5;M30";
  AddPoint(1, 1);
  // With Par at its default, the file is enclosed in % lines, and "M30", which has no closing ";",
  // still ends its line.
  EXPECT_EQ(Program(), "%\n(A)\nO1\nG90\nX1.0Y1.0\nG91G28Y0Z0M5\nM30\n%\n");
}

TEST_F(PlotProgram, ARampLineLeftOpenIsEndedBeforeTheNextBlock) {
  Post.PatEnable = true;
  Post.UseMacro = false;
  Post.zmove = 3;
  Post.PEnable = true;
  Post.ProgNO = "O1";
  Post.PStart = "";
  Post.PEnd = "M30";
  Plot.Mode = PlotModeTrim;
  TRIMLINE entry = Straight(0, 0, 1, 0);
  entry.ZMove = kDepthToggle;
  Plot.AddTrimLine(entry);
  Plot.AddTrimLine(Straight(1, 0, 2, 0));
  Plot.Drilling.Steps.Data[0].Q = 0;
  // The sub-program comes after M30 under label N100 and ends with G23. The element after the
  // toggle is written as a relative move with Z0 and closed by G90 before the retract block
  // starts.
  EXPECT_EQ(Program(),
            "O1\nN10(FINEZ-5.0)\nZ95.0\nG22H100\nM30\nN100\nG0X0Y0\nG1X1.0Y0\nG91Z-100.0\nG90\n"
            "G91X1.0Y0Z0\nG90\nG91G0Z100.0\nG90\nG23\n");
}

TEST_F(PlotProgram, RefusesAPathWithoutToolOrSettings) {
  AddPoint(1, 1);
  Post.file = Folder.File("out.nc");
  Plot.Post = nullptr;
  // A plot without settings fails with a message; so does one without tool steps, and neither
  // creates the file.
  EXPECT_FALSE(WritePlotProgram(Plot, true, &Error));
  EXPECT_FALSE(Error.empty());
  Plot.Post = &Post;
  Plot.Drilling.Steps.Clear();
  Error.clear();
  EXPECT_FALSE(WritePlotProgram(Plot, true, &Error));
  EXPECT_FALSE(Error.empty());
  EXPECT_FALSE(Exists(Post.file));
}

TEST_F(PlotProgram, FileThatCannotBeCreatedOrReplacedIsAFailure) {
  AddPoint(1, 1);
  Plot.Post = &Post;
  Post.file = "";
  // The cases are an empty name, a folder that does not exist, and a directory standing at the
  // path. The message names the path, and the directory is left in place.
  EXPECT_FALSE(WritePlotProgram(Plot, true, &Error));
  Post.file = Folder.File("missing/out.nc");
  EXPECT_FALSE(WritePlotProgram(Plot, true, &Error));
  EXPECT_NE(Error.find("missing/out.nc"), std::string::npos);
  Post.file = Folder.File("taken");
  std::filesystem::create_directory(Post.file);
  Error.clear();
  EXPECT_FALSE(WritePlotProgram(Plot, true, &Error));
  EXPECT_NE(Error.find("taken"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(Post.file));
}

TEST_F(PlotProgram, ReplacesAnEarlierProgram) {
  AddPoint(1, 1);
  // The earlier 5000-byte file is replaced whole, so none of its tail survives after the shorter
  // program.
  WriteBytes(Folder.File("out.nc"), std::string(5000, 'x'));
  EXPECT_EQ(Program(), "X1.0Y1.0\n");
}

}  // namespace
