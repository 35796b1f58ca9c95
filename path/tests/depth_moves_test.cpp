// Where the tool is after each depth action of the elements, as a controller runs the program in
// every form of depth passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depth_pass_forms.h"
#include "nc_walk.h"
#include "program_fixtures.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

// A plunge after the rapid entry, a retract, an approach after a rapid, up to the initial height,
// an approach after another rapid, and the retract at the end.
void AddEveryToggle(TPlot& plot) {
  plot.Mode = PlotModeTrim;
  plot.AddTrimLine(Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthPlunge));
  plot.AddTrimLine(Marked(Straight(10, 0, 10, 10), kDepthToggle));
  plot.AddTrimLine(Marked(Straight(10, 10, 20, 20, kRapidMotion), kDepthToggle));
  plot.AddTrimLine(Marked(Straight(20, 20, 30, 20), kDepthToInitialHeight));
  plot.AddTrimLine(Marked(Straight(30, 20, 40, 0, kRapidMotion), kDepthToggle));
  plot.AddTrimLine(Marked(Straight(40, 0, 50, 0), kDepthToggle));
}

// Down to the level one step above the pass after the entry, down to the pass along the first
// cut (an arc), up at the end.
void AddRampAlongTheFirstCut(TPlot& plot) {
  plot.Mode = PlotModeTrim;
  plot.AddTrimLine(Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthRamp));
  plot.AddTrimLine(Marked(Arc(kCounterClockwiseArc, 10, 0, 0, 10, 0, 0, 10), kDepthAlongElement));
  plot.AddTrimLine(Straight(0, 10, 0, 0));
  plot.AddTrimLine(Marked(Straight(0, 0, 10, 0), kDepthToggle));
  plot.UseUpperLevel = 1;
}

// Cuts after moves in the air, where the retract words leave a rapid motion in effect: a plunge
// after a rapid element, a cut after an approach, a plunge after an arc at depth.
void AddCutsAfterMovesInTheAir(TPlot& plot) {
  plot.Mode = PlotModeTrim;
  plot.AddTrimLine(Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthToggle));
  plot.AddTrimLine(Marked(Straight(10, 0, 10, 10), kDepthToggle));
  plot.AddTrimLine(Marked(Straight(10, 10, 20, 10, kRapidMotion), kDepthPlunge));
  plot.AddTrimLine(Marked(Straight(20, 10, 20, 20), kDepthToggle));
  plot.AddTrimLine(Marked(Straight(20, 20, 30, 20, kRapidMotion), kDepthToggle));
  plot.AddTrimLine(Straight(30, 20, 30, 30));
  plot.AddTrimLine(Marked(Arc(kCounterClockwiseArc, 30, 30, 40, 40, 30, 40, 10), kDepthPlunge));
  plot.AddTrimLine(Marked(Straight(40, 40, 50, 40), kDepthToggle));
}

class DepthMoves : public testing::Test {
 protected:
  DepthMoves() { UseTool(Plot); }

  // The finish pass alone, written out inline: depth passes on, no sub-program, no depth step.
  PostData FinishPassInline() {
    Plot.Drilling.Steps.Data[0].Q = 0;
    PostData post = BodyOnly();
    post.PatEnable = true;
    post.Sub = false;
    return post;
  }

  // The program's text with the settings, "" when it could not be written.
  std::string Program(PostData post) {
    std::string text;
    for (char c : WriteProgram(Plot, post, Folder, true)) {
      if (c != '\r') {
        text += c;
      }
    }
    return text;
  }

  // The faults of the program in every form of depth passes with every entry and retract kind;
  // without a depth step in the written-out forms alone (a macro loop refuses it).
  void ExpectNoFaultInAnyForm() {
    for (const PassForm& form : DepthPassForms()) {
      if (form.Post.UseMacro && !(Plot.Drilling.Steps.Data[0].Q > 0)) {
        continue;
      }
      for (int zmove = 0; zmove <= 3; ++zmove) {
        PostData post = form.Post;
        post.zmove = zmove;
        post.rzmove = zmove % 3;
        const std::string program = Program(post);
        ASSERT_NE(program, "") << form.Name;
        const TTOOLAT& tool = Plot.Drilling.Steps.Data[0];
        EXPECT_EQ(
            DepthFaults(WalkNcProgram(program, post), RulesFor(post, tool, PassDepths(post, tool))),
            "")
            << form.Name << ", zmove " << zmove << "\n"
            << program;
      }
    }
  }

  TempFolder Folder;
  TPlot Plot;
};

}  // namespace

// After "G0" to the initial height the tool is up, after the plunge it is down: the toggles that
// follow retract after a cut and approach after a rapid move. The plunge after the rapid entry
// is fed.
TEST_F(DepthMoves, TheToggleFollowsTheToolAfterEachDepthAction) {
  AddEveryToggle(Plot);
  PostData post = FinishPassInline();
  EXPECT_EQ(Program(post),
            "N10(FINEZ-5.0)\n"
            "X10.0Y0\nG1Z-5.0\n"
            "X10.0Y10.0\nG0Z10.0\n"
            "G0X20.0Y20.0\nG0Z2.0\nG1Z-5.0\n"
            "G1X30.0Y20.0\nG0Z100.0\n"
            "G0X40.0Y0\nG0Z2.0\nG1Z-5.0\n"
            "G1X50.0Y0\nG0Z10.0\n");
}

TEST_F(DepthMoves, EveryToggleKeepsTheToolAtThePassDepthOrAboveThePartInEveryForm) {
  AddEveryToggle(Plot);
  ExpectNoFaultInAnyForm();
}

// A move in depth alone runs in the motion the words before left in effect, unless it names its
// own: a plunge is fed, never rapid and never an arc's; a cut with the tool down is fed.
TEST_F(DepthMoves, EveryCutAndPlungeIsFedWhateverTheWordsBeforeLeftInEffect) {
  AddCutsAfterMovesInTheAir(Plot);
  PostData post = FinishPassInline();
  post.zmove = 1;
  EXPECT_EQ(Program(post),
            "N10(FINEZ-5.0)\n"
            "X10.0Y0\nZ-5.0\n"
            "G1X10.0Y10.0\nG0Z10.0\n"
            "G0X20.0Y10.0\nG1Z-5.0\n"
            "X20.0Y20.0\nG0Z10.0\n"
            "G0X30.0Y20.0\nZ-5.0\n"
            "G1X30.0Y30.0\n"
            "G3X40.0Y40.0I0J10.0\nG1Z-5.0\n"
            "X50.0Y40.0\nG0Z10.0\n");
  UseTool(Plot);
  ExpectNoFaultInAnyForm();
}

TEST_F(DepthMoves, TheRampDescendsAlongTheFirstCutInEveryForm) {
  AddRampAlongTheFirstCut(Plot);
  ExpectNoFaultInAnyForm();
}

// Without a depth step the upper level is the pass depth: the move down to it is fed.
TEST_F(DepthMoves, WithoutAStepTheRampIsAFedPlunge) {
  AddRampAlongTheFirstCut(Plot);
  PostData post = FinishPassInline();
  EXPECT_EQ(Program(post),
            "N10(FINEZ-5.0)\n"
            "X10.0Y0\nG1Z-5.0\n"
            "G3X0Y10.0Z-5.0I-10.0J0\n"
            "G1X0Y0\nX10.0Y0\nG0Z10.0\n");
  ExpectNoFaultInAnyForm();
}

// A sub-program of written-out passes moves in depth relative to the preset height of its pass
// (100 above the pass): every depth action too.
TEST_F(DepthMoves, TheSubProgramOfWrittenOutPassesMovesInDepthRelatively) {
  Plot.Mode = PlotModeTrim;
  Plot.AddTrimLine(Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthRamp));
  Plot.AddTrimLine(Marked(Arc(kCounterClockwiseArc, 10, 0, 0, 10, 0, 0, 10), kDepthAlongElement));
  Plot.AddTrimLine(Marked(Straight(0, 10, 0, 0), kDepthToInitialHeight));
  Plot.AddTrimLine(Marked(Straight(0, 0, 20, 0, kRapidMotion), kDepthPlunge));
  Plot.AddTrimLine(Marked(Straight(20, 0, 20, 5), kDepthToggle));
  Plot.UseUpperLevel = 1;
  PostData post = DepthPassForms().back().Post;
  ASSERT_FALSE(post.UseMacro);
  ASSERT_TRUE(post.Sub);
  const std::string program = Program(post);
  EXPECT_EQ(program.substr(program.find("M30\n") + 4),
            "N100\n"
            "X10.0Y0\nG91Z-97.0\nG90\n"
            "G3G91X-10.0Y10.0Z-3.0I-10.0J0\nG90G1X0Y0\nG91G0Z100.0\nG90\n"
            "G0X20.0Y0\nG1G91Z-100.0\nG90\n"
            "X20.0Y5.0\nG91G0Z100.0\nG90\n"
            "G23\n");
  const TTOOLAT& tool = Plot.Drilling.Steps.Data[0];
  EXPECT_EQ(DepthFaults(WalkNcProgram(program, post), RulesFor(post, tool, PassDepths(post, tool))),
            "");
}

// A pass whose last element leaves the tool in the work lifts it at its end, so that the next
// pass starts in the air.
TEST_F(DepthMoves, APassThatEndsInTheWorkLiftsTheToolInEveryForm) {
  Plot.Mode = PlotModeTrim;
  Plot.AddTrimLine(Marked(Straight(0, 0, 10, 0, kRapidMotion), kDepthPlunge));
  Plot.AddTrimLine(Straight(10, 0, 10, 10));
  PostData post = FinishPassInline();
  EXPECT_EQ(Program(post),
            "N10(FINEZ-5.0)\n"
            "X10.0Y0\nG1Z-5.0\n"
            "X10.0Y10.0\nG0Z10.0\n");
  UseTool(Plot);
  ExpectNoFaultInAnyForm();
}

// A free-hand path cannot be marked by hand: its program plunges before the first cut, each on
// a line of its own, and lifts after the last, in every form; the same for its rounded path.
TEST_F(DepthMoves, FreeHandPathsEnterAndLeaveTheWorkInEveryForm) {
  Plot.Mode = PlotModeAra;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {20.0, 10.0}}) {
    Plot.Points.Add(LPoint(x, y));
  }
  PostData post = FinishPassInline();
  post.zmove = 2;
  EXPECT_EQ(Program(post),
            "N10(FINEZ-5.0)\n"
            "X0Y0\nG1Z-5.0\n"
            "G1X10.0Y0\nX10.0Y10.0\nX20.0Y10.0\nG0Z10.0\n");
  UseTool(Plot);
  ExpectNoFaultInAnyForm();
  Plot.Mode = PlotModeAraR;
  Plot.AddTrimLine(Straight(0, 0, 9, 0));
  Plot.AddTrimLine(Arc(kCounterClockwiseArc, 9, 0, 10, 1, 9, 1, 1));
  Plot.AddTrimLine(Straight(10, 1, 10, 10));
  ExpectNoFaultInAnyForm();
  // The path itself is left as it was.
  EXPECT_EQ(Plot.Path.Lines.Count, 3);
  EXPECT_EQ(Plot.Path.Lines.Data[2].ZMove, kDepthNone);
}

// The walk's rules hold for the programs written out by hand, and each rule finds its fault.
TEST(NcWalk, FindsEachDepthFault) {
  const struct {
    const char* golden;
    bool macro;
    int zmove, rzmove;
    double initz, r, q, z;
  } goldens[] = {
      {"goto_if.nc", true, 0, 0, 100, 2, 3, -5},
      {"while_inline.nc", true, 1, 2, 50, 2, 3, -5},
      {"steps.nc", false, 0, 0, 100, 0, 2, -5},
      {"steps_ramp.nc", false, 3, 0, 100, 0, 2.5, -2.5},
  };
  for (const auto& g : goldens) {
    PostData post;
    post.Sub = false;
    post.UseMacro = g.macro;
    post.zmove = g.zmove;
    post.rzmove = g.rzmove;
    post.Initz = g.initz;
    TTOOLAT tool;
    tool.R = g.r;
    tool.Q = g.q;
    tool.Z = g.z;
    const NcWalk walk = WalkNcProgram(ReadBytes(std::string(TEST_DATA_DIR "/") + g.golden), post);
    EXPECT_GT(walk.Moves.size(), 10u) << g.golden;
    EXPECT_EQ(DepthFaults(walk, RulesFor(post, tool, PassDepths(post, tool))), "") << g.golden;
  }

  const struct {
    const char* what;
    const char* program;
    std::vector<double> passes;
    const char* fault;
  } cases[] = {
      {"a cut above the pass depth",
       "N10(FINEZ-5.0)\nX1.0Y0\nZ0\nG1X2.0Y0\n",
       {-5},
       "off the pass depth"},
      {"a cut below it", "N10(FINEZ-5.0)\nX1.0Y0\nG1Z-6.0\nX2.0Y0\n", {-5}, "off the pass depth"},
      {"a whole circle above it",
       "N10(FINEZ-5.0)\nX1.0Y0\nZ0\nG2X1.0Y0I1.0J0\n",
       {-5},
       "off the pass depth"},
      {"a rapid at depth",
       "N10(FINEZ-5.0)\nX1.0Y0\nG1Z-5.0\nX2.0Y0\nG0X3.0Y0\n",
       {-5},
       "below the retract height"},
      {"a rapid plunge",
       "N10(FINEZ-5.0)\nX1.0Y0\nZ-5.0\nG1X2.0Y0\n",
       {-5},
       "down below the upper level"},
      {"a ramp from too high",
       "N10(FINEZ-5.0)\nX1.0Y0\nZ2.0\nG1X2.0Y0Z-5.0\n",
       {-5},
       "from above the upper level"},
      {"a pass left out",
       "N10(Z2.0)\nN20(FINEZ-5.0)\nX1.0Y0\nG1Z-5.0\nX2.0Y0\n",
       {2, -5},
       "at -5 instead of 2 -5"},
      {"a loop without end", "N1\nGOTO1\n", {-5}, "does not end"},
      {"a label missing", "GOTO5\n", {-5}, "no line N5"},
      {"a variable never set", "G1X#7\n", {-5}, "holds nothing"},
  };
  PostData post;
  post.UseMacro = false;
  post.Sub = false;
  TTOOLAT tool;
  tool.R = 2;
  tool.Q = 3;
  for (const auto& c : cases) {
    const std::string faults =
        DepthFaults(WalkNcProgram(c.program, post), RulesFor(post, tool, c.passes));
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
  }
  // A feed move in the air, at or above the retract height, cuts nothing: the move that switches
  // compensation off after the lift.
  EXPECT_EQ(
      DepthFaults(
          WalkNcProgram("N10(FINEZ-5.0)\nX1.0Y0\nG1Z-5.0\nX2.0Y0\nG0Z10.0\nG1G40X3.0Y0\n", post),
          RulesFor(post, tool, {-5})),
      "");
}

// A controller refuses a block whose words need another motion code than the one in effect: the
// walk ends there with the fault.
TEST(NcWalk, RefusesWordsThatNeedAnotherMotionCode) {
  const struct {
    const char* what;
    const char* program;
    const char* fault;
  } cases[] = {
      {"an arc under G0", "G0X1.0Y0\nX2.0Y1.0I0J1.0\n", "I, J or R on a straight move"},
      {"a radius under G1", "G1X1.0Y0\nX2.0Y1.0R1.0\n", "I, J or R on a straight move"},
      {"a line under G2", "G2X1.0Y1.0I1.0J0\nX3.0Y1.0\n", "G2 or G3 without I, J or R"},
      {"a depth move under G3", "G3X1.0Y1.0R1.0\nZ5.0\n", "G2 or G3 without I, J or R"},
      {"the code on every change", "X1.0Y0\nG2X2.0Y1.0I0J1.0\nG0Z5.0\nG3X1.0Y0R1.0\nG1X0Y0\n", ""},
  };
  PostData post;
  for (const auto& c : cases) {
    const NcWalk walk = WalkNcProgram(c.program, post);
    if (*c.fault == '\0') {
      EXPECT_EQ(walk.Fault, "") << c.what;
      EXPECT_EQ(walk.Moves.size(), 5u) << c.what;
    } else {
      EXPECT_NE(walk.Fault.find(c.fault), std::string::npos) << c.what << ": " << walk.Fault;
    }
  }
}
