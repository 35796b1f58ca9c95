// A pocket's NC program, in every form of depth passes, cuts at the pass depth and crosses the
// part above it, whatever the pocket's first and last moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "depth_pass_forms.h"
#include "nc_walk.h"
#include "path/plot_program.h"
#include "platform/fixed_field.h"
#include "pocket_fixture.h"
#include "pocketing/offset_plot.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

struct PocketCase {
  const char* name;
  bool dumbbell;  // else the plate with the island
  PocketKind kind;
};

class PocketDepth : public testing::TestWithParam<PocketCase>, public PocketDrawing {
 protected:
  PocketDepth() {
    if (GetParam().dumbbell) {
      Dumbbell();
    } else {
      PlateWithIsland();
    }
  }

  // The pocket of the case's kind with the first and last move, with the program's tool: passes
  // from 2 down by 3 to -5.
  void Build(int firstMove, int lastMove, TPlot& plot) {
    PocketRequest request = Request(GetParam().kind);
    request.FirstMove = static_cast<PocketFirstMove>(firstMove);
    request.LastMove = static_cast<PocketLastMove>(lastMove);
    plot.StarPoint = Pt(-10, -10);
    ASSERT_EQ(BuildPocketPath(Pass, Loops, request, plot), PocketRefusal::None);
    plot.Mode = PlotModeTrim;
    TTOOLAT& tool = plot.Drilling.Steps.Data[0];
    tool.R = 2;
    tool.Q = 3;
    tool.Z = -5;
  }

  std::string Program(TPlot& plot, PostData post) {
    post.file = Folder.File("pocket.nc");
    plot.Post = &post;
    std::string error;
    EXPECT_TRUE(WritePlotProgram(plot, true, &error)) << error;
    return ReadBytes(post.file);
  }

  // "" when the program keeps the depth rules, else the first fault.
  std::string Faults(TPlot& plot, const PostData& post) {
    const TTOOLAT& tool = plot.Drilling.Steps.Data[0];
    return DepthFaults(WalkNcProgram(Program(plot, post), post),
                       RulesFor(post, tool, PassDepths(post, tool)));
  }

  // Every entry and retract kind in every form, spread over the first and last moves.
  void ExpectTheRulesKept(TPlot& plot, int firstMove, int lastMove) {
    const std::vector<PassForm> forms = DepthPassForms();
    for (size_t f = 0; f < forms.size(); ++f) {
      PostData post = forms[f].Post;
      post.zmove = static_cast<int>(f + firstMove + lastMove) % 4;
      post.rzmove = static_cast<int>(f + lastMove) % 3;
      EXPECT_EQ(Faults(plot, post), "")
          << "first move " << firstMove << ", last move " << lastMove << ", " << forms[f].Name
          << ", zmove " << post.zmove << ", rzmove " << post.rzmove;
    }
  }

  TempFolder Folder;
};

// Labels of the rapid moves between the parts of a pocket.
int Lifts(const TPlot& plot) {
  int lifts = 0;
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    const TRIMLINE& b = plot.Path.Lines.Data[i];
    lifts += b.G == kRapidMotion && FieldText(b.Label).find("lift") != std::string_view::npos;
  }
  return lifts;
}

}  // namespace

TEST_P(PocketDepth, EveryFirstAndLastMoveCutsAtThePassDepthInEveryForm) {
  for (int firstMove = 0; firstMove <= 2; ++firstMove) {
    for (int lastMove = 0; lastMove <= 2; ++lastMove) {
      TPlot plot;
      Build(firstMove, lastMove, plot);
      EXPECT_EQ(Lifts(plot), GetParam().dumbbell ? 1 : 0);
      ExpectTheRulesKept(plot, firstMove, lastMove);
    }
  }
}

// The offset path of a pocket carries its depth actions, and the upper level they use.
TEST_P(PocketDepth, TheOffsetPathOfThePocketCutsAtThePassDepthInEveryForm) {
  for (int firstMove = 0; firstMove <= 2; ++firstMove) {
    for (int lastMove = 0; lastMove <= 2; ++lastMove) {
      TPlot plot;
      Build(firstMove, lastMove, plot);
      TPlot offset;
      MakeOffsetPlot(plot, offset, true, 0.5, false, false, false);
      offset.Mode = PlotModeTrim;
      offset.Drilling.Steps.Assign(plot.Drilling.Steps);
      ASSERT_GT(offset.Path.Lines.Count, 2);
      EXPECT_EQ(offset.UseUpperLevel, plot.UseUpperLevel);
      ExpectTheRulesKept(offset, firstMove, lastMove);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pockets, PocketDepth,
                         testing::Values(PocketCase{"Contour", false, PocketKind::Contour},
                                         PocketCase{"Zigzag", false, PocketKind::Zigzag},
                                         PocketCase{"Island", false, PocketKind::Island},
                                         PocketCase{"ContourInParts", true, PocketKind::Contour},
                                         PocketCase{"ZigzagInParts", true, PocketKind::Zigzag},
                                         PocketCase{"LoopInParts", true, PocketKind::Island}),
                         [](const testing::TestParamInfo<PocketCase>& info) {
                           return std::string(info.param.name);
                         });

namespace {

class DiagonalEntry : public testing::Test, public PocketDrawing {};

}  // namespace

// The pocket along the contour is made of closed rings. Its diagonal entry ramps to the upper
// level after the rapid entry and descends to the pass depth along the first cut of the first
// ring, in every pass; the macro loop defines the upper level before each pass.
TEST_F(DiagonalEntry, DescendsAlongTheFirstCutOfAClosedRing) {
  PlateWithIsland();
  PocketRequest request = Request(PocketKind::Contour);
  request.FirstMove = PocketFirstMove::RampAlongFirstCut;
  TPlot plot;
  plot.StarPoint = Pt(-10, -10);
  ASSERT_EQ(BuildPocketPath(Pass, Loops, request, plot), PocketRefusal::None);
  plot.Mode = PlotModeTrim;
  ASSERT_EQ(plot.UseUpperLevel, 1);
  const TRIMLINE& first = plot.Path.Lines.Data[1];
  ASSERT_GT(std::hypot(first.End.x - first.Start.x, first.End.y - first.Start.y), 1);
  TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  tool.R = 2;
  tool.Q = 3;
  tool.Z = -5;
  TempFolder folder;
  for (const PassForm& form : DepthPassForms()) {
    PostData post = form.Post;
    post.file = folder.File("ring.nc");
    plot.Post = &post;
    ASSERT_TRUE(WritePlotProgram(plot, true));
    const std::string program = ReadBytes(post.file);
    if (post.UseMacro) {
      EXPECT_NE(program.find("#10=#1+#2\r\nX"), std::string::npos) << form.Name;
      EXPECT_NE(program.find("\r\nZ#10\r\n"), std::string::npos) << form.Name;
    }
    const NcWalk walk = WalkNcProgram(program, post);
    ASSERT_EQ(walk.Fault, "") << form.Name;
    std::vector<double> entered;
    for (const NcMove& m : walk.Moves) {
      const bool inPlane = m.X != m.FromX || m.Y != m.FromY;
      if (m.Rapid || !inPlane || (!entered.empty() && entered.back() == m.PassDepth)) {
        continue;
      }
      entered.push_back(m.PassDepth);
      EXPECT_NEAR(m.FromZ, m.PassDepth + 3, 1e-9) << form.Name << " " << m.Line;
      EXPECT_NEAR(m.Z, m.PassDepth, 1e-9) << form.Name << " " << m.Line;
      EXPECT_NEAR(m.X, first.End.x, 1e-4) << form.Name << " " << m.Line;
      EXPECT_NEAR(m.Y, first.End.y, 1e-4) << form.Name << " " << m.Line;
    }
    EXPECT_EQ(entered, PassDepths(post, tool)) << form.Name;
  }
}
