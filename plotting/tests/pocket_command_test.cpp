#include "plotting/pocket_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pocket_fixture.h"

namespace {

// Distance from a point (x, y) to an island.
using IslandDistance = std::function<double(double, double)>;

// Distance from the square island (32,17)-(48,33).
double SquareIslandDistance(double x, double y) {
  const double dx = std::max({32 - x, 0.0, x - 48});
  const double dy = std::max({17 - y, 0.0, y - 33});
  return std::hypot(dx, dy);
}

// Distance from the round island of radius r about (cx, cy).
IslandDistance RoundIsland(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

// Distance from the nearer of two islands.
IslandDistance EitherIsland(IslandDistance a, IslandDistance b) {
  return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

// Distance from the walls of the plate (0,0)-(w,h) inside it, less than 0 outside.
IslandDistance PlateWalls(double w, double h) {
  return [=](double x, double y) { return std::min({x, w - x, y, h - y}); };
}

// The least island distance over points every 0.1 mm along a straight move.
double LeastIslandDistance(const IslandDistance& island, const LPoint& a, const LPoint& b) {
  const int n = 1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.1);
  double least = island(a.x, a.y);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    least = std::min(least, island(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)));
  }
  return least;
}

// The least island distance along a block: a straight move, or an arc sampled every 0.1 mm.
double LeastIslandDistance(const IslandDistance& island, const TRIMLINE& b) {
  if (!IsArcCode(b.G)) {
    return LeastIslandDistance(island, b.Start, b.End);
  }
  constexpr double kTurn = 2 * 3.141592653589793;
  const double a0 = std::atan2(b.Start.y - b.Center.y, b.Start.x - b.Center.x);
  const double a1 = std::atan2(b.End.y - b.Center.y, b.End.x - b.Center.x);
  double run = b.G == kCounterClockwiseArc ? a1 - a0 : a0 - a1;
  while (run <= 0) {
    run += kTurn;
  }
  const double sense = b.G == kCounterClockwiseArc ? 1 : -1;
  const int n = 1 + static_cast<int>(run * b.R / 0.1);
  double least = island(b.Start.x, b.Start.y);
  for (int i = 1; i <= n; ++i) {
    const double a = a0 + sense * run * i / n;
    least = std::min(least, island(b.Center.x + b.R * std::cos(a), b.Center.y + b.R * std::sin(a)));
  }
  return least;
}

class PocketCommand : public testing::Test, public PocketDrawing {
 protected:
  PocketCommand() {
    PlateWithIsland();
    Plot.StarPoint = Pt(-10, -10);
  }

  // Labels of the path's blocks.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (int i = 0; i < Plot.Path.Lines.Count; ++i) {
      labels.emplace_back(Plot.Path.Lines.Data[i].Label);
    }
    return labels;
  }

  TPlot Plot;
};

std::string KindName(std::optional<PocketKind> kind) {
  return kind ? std::to_string(static_cast<int>(*kind)) : "none";
}

}  // namespace

TEST_F(PocketCommand, EachKindBuildsItsPocketAndNoKindNothing) {
  const struct {
    std::optional<PocketKind> kind;
    int pathDirection;
    PocketRefusal why;
  } cases[] = {{PocketKind::Contour, -1, PocketRefusal::None},
               {PocketKind::Zigzag, 0, PocketRefusal::None},
               {PocketKind::Island, -1, PocketRefusal::None},
               {std::nullopt, -1, PocketRefusal::NoKind},
               {PocketKind::Zigzag, -1, PocketRefusal::NoPathDirection}};
  for (const auto& c : cases) {
    Plot.Path.Lines.Clear();
    Plot.AddTrimLine(Straight(0, 0, 1, 1));
    PocketRequest r = Request(c.kind);
    r.Values.PathDirection = c.pathDirection;
    r.LastMove = PocketLastMove::ReturnToStart;
    const std::string context = KindName(c.kind);
    EXPECT_EQ(BuildPocketPath(Pass, Loops, r, Plot), c.why) << context;
    if (c.why != PocketRefusal::None) {
      EXPECT_EQ(Labels(), std::vector<std::string>{""}) << context;
      continue;
    }
    const std::vector<std::string> labels = Labels();
    EXPECT_EQ(labels.front(), "Start_To_Pocket") << context;
    EXPECT_EQ(labels.back(), kReturnPocketTop) << context;
    // The zigzag and the island pocket rough round the island; the contour pocket only finishes.
    const bool roughed = std::find(labels.begin(), labels.end(), "raf0") != labels.end();
    EXPECT_EQ(roughed, c.kind != PocketKind::Contour) << context;
  }
}

TEST_F(PocketCommand, UnusableValuesOrNoLoopChangeNothing) {
  Plot.AddTrimLine(Straight(0, 0, 1, 1));
  PocketRequest r = Request(PocketKind::Island);
  r.Values.Diameter = -10;
  EXPECT_EQ(BuildPocketPath(Pass, Loops, r, Plot), PocketRefusal::UnusableValue);
  EXPECT_EQ(BuildPocketPath(Pass, IEdgeRoots{}, Request(PocketKind::Contour), Plot),
            PocketRefusal::OpenLoop);
  r = Request(PocketKind::Island);
  r.Values.Step = 10;
  EXPECT_EQ(BuildPocketPath(Pass, Loops, r, Plot), PocketRefusal::UnclearedStep);
  EXPECT_EQ(Plot.Path.Lines.Count, 1);
}

// The reason of a refusal, and of a pocket built but left uncleared by the maximum count.
TEST_F(PocketCommand, ReportsWhyAPocketWasRefusedOrLeftUncleared) {
  const struct {
    double diameter;
    int count;
    bool built;
    PocketRefusal why;
  } cases[] = {{10, 60, true, PocketRefusal::None},
               {10, 1, true, PocketRefusal::CountStopped},
               {60, 60, false, PocketRefusal::NoPass}};
  for (const auto& c : cases) {
    PocketRequest r = Request(PocketKind::Island);
    r.Values.Diameter = c.diameter;
    r.Values.MaximumCount = c.count;
    const PocketRefusal why = BuildPocketPath(Pass, Loops, r, Plot);
    EXPECT_EQ(PocketBuilt(why), c.built) << c.diameter;
    EXPECT_EQ(why, c.why) << c.diameter << " " << c.count;
  }
}

// As built the pocket is entered by the approach after the rapid entry (a toggle); the first move
// plunges there or ramps to the upper level and descends along the first cut, for every kind of
// pocket alike. The pocket ends lifted (a toggle).
TEST_F(PocketCommand, TheFirstMoveSetsTheDepthActionsOfTheFirstBlocks) {
  const struct {
    PocketFirstMove firstMove;
    int block0, block1, upperLevel;
  } cases[] = {{PocketFirstMove::AsBuilt, kDepthToggle, kDepthNone, 0},
               {PocketFirstMove::PlungeAtStart, kDepthPlunge, kDepthNone, 0},
               {PocketFirstMove::RampAlongFirstCut, kDepthRamp, kDepthAlongElement, 1}};
  for (PocketKind kind : {PocketKind::Contour, PocketKind::Zigzag, PocketKind::Island}) {
    for (const auto& c : cases) {
      TPlot plot;
      PocketRequest r = Request(kind);
      r.FirstMove = c.firstMove;
      const std::string context =
          KindName(kind) + " " + std::to_string(static_cast<int>(c.firstMove));
      ASSERT_EQ(BuildPocketPath(Pass, Loops, r, plot), PocketRefusal::None) << context;
      const MARRY<TRIMLINE>& blocks = plot.Path.Lines;
      EXPECT_EQ(blocks.Data[0].ZMove, c.block0) << context;
      EXPECT_EQ(blocks.Data[1].ZMove, c.block1) << context;
      EXPECT_TRUE(blocks.Data[1].G == kFeedMotion || IsArcCode(blocks.Data[1].G))
          << "block 1 is a cut";
      EXPECT_EQ(blocks.Data[blocks.Count - 1].ZMove, kDepthToggle) << context;
      EXPECT_EQ(plot.UseUpperLevel, c.upperLevel) << context;
    }
  }
}

// Every kind of pocket goes round the picked island, also where the island lies half a millimetre
// from the wall or its offset touches the wall's, where two islands' passes touch, and where the
// island crosses the wall: no cut comes nearer the island than the cutter radius, whichever way
// the zigzag's lines run.
TEST(PocketCommandIslands, EveryKindGoesRoundThePickedIsland) {
  const struct {
    const char* name;
    void (PocketDrawing::*draw)();
    IslandDistance island;
    double diameter;
    double allowance;
  } cases[] = {
      {"square island", &PocketDrawing::PlateWithIsland, SquareIslandDistance, 10, 0.2},
      {"island whose offset touches the wall's", &PocketDrawing::StripWithTouchingIsland,
       RoundIsland(0, -10, 2), 8, 0},
      {"island half a millimetre from the wall", &PocketDrawing::LPocketWithIslandNearTheWall,
       RoundIsland(31.5, 70, 8), 10, 0.2},
      {"island half a millimetre from the wall, cutter 6",
       &PocketDrawing::LPocketWithIslandNearTheWall, RoundIsland(31.5, 70, 8), 6, 0.2},
      {"islands whose last passes touch", &PocketDrawing::PlateWithIslandsWhoseLastPassesTouch,
       EitherIsland(RoundIsland(30, 45, 10), RoundIsland(56.5, 45, 10)), 6, 0.25},
      // The plate's walls are measured too: the pocket is the plate less the island.
      {"island across the wall", &PocketDrawing::PlateWithIslandAcrossTheWall,
       EitherIsland(RoundIsland(100, 30, 15), PlateWalls(100, 60)), 6, 0.2},
  };
  const struct {
    PocketKind kind;
    int direction;
  } kinds[] = {{PocketKind::Contour, -1}, {PocketKind::Island, -1}, {PocketKind::Zigzag, 0},
               {PocketKind::Zigzag, 1},   {PocketKind::Zigzag, 2},  {PocketKind::Zigzag, 3},
               {PocketKind::Zigzag, 4},   {PocketKind::Zigzag, 5}};
  for (const auto& c : cases) {
    for (const auto& k : kinds) {
      const std::string context =
          std::string(c.name) + ", kind " + KindName(k.kind) + " " + std::to_string(k.direction);
      PocketDrawing drawing;
      (drawing.*c.draw)();
      PocketRequest r = PocketDrawing::Request(k.kind);
      r.Values.Diameter = c.diameter;
      r.Values.Allowance = c.allowance;
      r.Values.Step = c.diameter / 2;
      r.Values.PathDirection = k.direction;
      TPlot plot;
      ASSERT_EQ(BuildPocketPath(drawing.Pass, drawing.Loops, r, plot), PocketRefusal::None)
          << context;
      for (int i = 0; i < plot.Path.Lines.Count; ++i) {
        const TRIMLINE& b = plot.Path.Lines.Data[i];
        if (b.G != kRapidMotion) {
          EXPECT_GE(LeastIslandDistance(c.island, b), c.diameter / 2 - 1e-6)
              << context << " " << b.Label;
        }
      }
    }
  }
}

// A direction row whose offset side differs from its turn offsets out of the pocket: the zigzag
// would scan the part. It is refused with a reason, the path left as it was.
TEST_F(PocketCommand, ZigzagWithTheOffsetAgainstItsTurnIsRefusedWithAReason) {
  IEdgeRoots outerOnly;
  outerOnly.Roots.Add(Loops.Roots.Data[0]);
  const struct {
    int turn, side;
    bool built;
  } rows[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, true}};
  for (const IEdgeRoots* loops : {&Loops, &outerOnly}) {
    for (const auto& row : rows) {
      TPlot plot;
      plot.AddTrimLine(Straight(0, 0, 1, 1));
      PocketRequest r = Request(PocketKind::Zigzag);
      r.Values.Turn = row.turn;
      r.Values.Side = row.side;
      EXPECT_EQ(BuildPocketPath(Pass, *loops, r, plot),
                row.built ? PocketRefusal::None : PocketRefusal::OffsetsOutOfPocket);
      if (!row.built) {
        EXPECT_EQ(plot.Path.Lines.Count, 1);
      }
    }
  }
}

// A second loop that is no island of the first cannot be gone round: the zigzag is refused and
// the reason names the island pocket.
TEST_F(PocketCommand, ZigzagThatCannotGoRoundThePickedLoopsIsRefusedWithAReason) {
  AddPolygon(Cal, {{100, 0}, {120, 0}, {120, 20}, {100, 20}});
  IEdgeRoots loops;
  loops.Roots.Add(Loops.Roots.Data[0]);
  Loops.Roots.Clear();
  Pick(110, 0.2);
  loops.Roots.Add(Loops.Roots.Data[0]);
  Plot.AddTrimLine(Straight(0, 0, 1, 1));
  EXPECT_EQ(BuildPocketPath(Pass, loops, Request(PocketKind::Zigzag), Plot),
            PocketRefusal::ZigzagIslands);
  EXPECT_EQ(Plot.Path.Lines.Count, 1);
}

TEST_F(PocketCommand, LiftingMarksTheLastBlock) {
  PocketRequest r = Request(PocketKind::Contour);
  r.LastMove = PocketLastMove::Lift;
  ASSERT_EQ(BuildPocketPath(Pass, Loops, r, Plot), PocketRefusal::None);
  const MARRY<TRIMLINE>& blocks = Plot.Path.Lines;
  EXPECT_EQ(blocks.Data[blocks.Count - 1].ZMove, kDepthToggle);
  EXPECT_STRNE(blocks.Data[blocks.Count - 1].Label, kReturnPocketTop);
}

// The straight way back from the end of the finishing pass to the first roughing ring would run
// through the island's keep-out; the way back goes round it along the finishing pass.
TEST_F(PocketCommand, TheWayBackNeverCrossesTheIsland) {
  PocketRequest r = Request(PocketKind::Island);
  ASSERT_EQ(BuildPocketPath(Pass, Loops, r, Plot), PocketRefusal::None);
  const MARRY<TRIMLINE>& built = Plot.Path.Lines;
  const LPoint from = built.Data[built.Count - 1].End;
  const LPoint to = built.Data[0].End;
  const int count = built.Count;
  EXPECT_LT(LeastIslandDistance(SquareIslandDistance, from, to), 5);

  r.LastMove = PocketLastMove::ReturnToStart;
  ASSERT_EQ(BuildPocketPath(Pass, Loops, r, Plot), PocketRefusal::None);
  const MARRY<TRIMLINE>& blocks = Plot.Path.Lines;
  ASSERT_GT(blocks.Count, count + 1);
  // The lift of the last cut comes after the way back.
  EXPECT_EQ(blocks.Data[count - 1].ZMove, kDepthNone);
  LPoint at = from;
  for (int i = count; i < blocks.Count; ++i) {
    const TRIMLINE& b = blocks.Data[i];
    EXPECT_STREQ(b.Label, kReturnPocketTop);
    EXPECT_EQ(b.G, kFeedMotion);
    EXPECT_EQ(b.D, 10);
    EXPECT_EQ(b.ZMove, i + 1 == blocks.Count ? kDepthToggle : kDepthNone);
    EXPECT_EQ(b.Offset, 0);
    EXPECT_TRUE(SamePoint(b.Start, at)) << i;
    EXPECT_GE(LeastIslandDistance(SquareIslandDistance, b.Start, b.End), 5 - 1e-9) << i;
    at = b.End;
  }
  EXPECT_TRUE(SamePoint(at, to));
}

TEST_F(PocketCommand, WithoutAnIslandTheWayBackIsOneStraightMove) {
  PocketRequest r = Request(PocketKind::Contour);
  r.LastMove = PocketLastMove::ReturnToStart;
  ASSERT_EQ(BuildPocketPath(Pass, Loops, r, Plot), PocketRefusal::None);
  const MARRY<TRIMLINE>& blocks = Plot.Path.Lines;
  const TRIMLINE& back = blocks.Data[blocks.Count - 1];
  EXPECT_STREQ(back.Label, kReturnPocketTop);
  EXPECT_STRNE(blocks.Data[blocks.Count - 2].Label, kReturnPocketTop);
  EXPECT_TRUE(SamePoint(back.Start, blocks.Data[blocks.Count - 2].End));
  EXPECT_TRUE(SamePoint(back.End, blocks.Data[0].End));
}

TEST_F(PocketCommand, MarksAreTheCrossingsThenTheStartOfEveryBlock) {
  ASSERT_EQ(BuildPocketPath(Pass, Loops, Request(PocketKind::Contour), Plot), PocketRefusal::None);
  IEdgeIndexPoint crossing;
  crossing.Point = Pt(7, 8);
  Pass.Crossings.Records.Add(crossing);
  MARRY<LPoint> marks;
  marks.Add(Pt(1, 1));
  PocketMarks(Pass, Plot, marks);
  ASSERT_EQ(marks.Count, 1 + Plot.Path.Lines.Count);
  EXPECT_DOUBLE_EQ(marks.Data[0].x, 7);
  for (int i = 0; i < Plot.Path.Lines.Count; ++i) {
    EXPECT_TRUE(SamePoint(marks.Data[1 + i], Plot.Path.Lines.Data[i].Start));
  }
}
