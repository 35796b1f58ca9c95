// Every pass of every pocket of the corpus, picked from every element and run either way: closed
// (roughing paths of the zigzag apart), not crossing itself (a zigzag round islands apart), keeping
// its distance from the walls, inside the outer one and clear of the islands; the feed moves of the
// linked path never come nearer the walls than the cutter radius; the program (one depth pass of
// it, as the last depth cuts it) leaves standing no more than a few square microns per corner of
// what a cutter of its radius can reach (of a contour pocket, which has no roughing, of what it
// reaches within its diameter of the walls); as a controller runs it, it sweeps what the path's
// elements cut; the clearance guard refuses none of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "pass_checks.h"
#include "platform/number_text.h"
#include "pocket_corpus.h"
#include "pocketing/cut_clearance.h"
#include "pocketing/pocket_drivers.h"
#include "pocketing/zigzag_rough.h"
#include "uncut_area.h"
#include "walked_sweep.h"

namespace {

constexpr double kMicron = 0.001;

bool StartsWith(const TRIMLINE& e, const char* prefix) {
  return LabelOf(e).rfind(prefix, 0) == 0;
}

struct Walls {
  TrimLines Outer;
  std::vector<TrimLines> Islands;

  std::vector<const TrimLines*> All() const {
    std::vector<const TrimLines*> all = {&Outer};
    for (const TrimLines& island : Islands) {
      all.push_back(&island);
    }
    return all;
  }

  CutterRegion Region() const {
    CutterRegion region{&Outer, {}};
    for (const TrimLines& island : Islands) {
      region.Islands.push_back(&island);
    }
    return region;
  }

  int Corners() const {
    int corners = Outer.Lines.Count;
    for (const TrimLines& island : Islands) {
      corners += island.Lines.Count;
    }
    return corners;
  }
};

// What the feed moves of the program leave standing of the reachable area.
void CheckUncut(const TrimLines& program, const ReachableArea& reach, const Walls& walls) {
  const UncutArea uncut = reach.UncutBy(FeedMoves(program));
  EXPECT_LE(uncut.Area, kUncutPerCorner * walls.Corners())
      << "uncut area " << uncut.Area << " mm2, widest " << uncut.Widest << " mm about ("
      << uncut.WidestX << ", " << uncut.WidestY << ")";
}

// The checks on the passes of a plan and on its linked path, which is measured against reach,
// what the cutter must cut of the pocket.
void CheckPocket(const PocketPlan& plan, const PocketValues& v, const Walls& walls,
                 bool roughingClosed, const ReachableArea& reach, const std::string& context) {
  SCOPED_TRACE(context);
  const double r = v.Diameter / 2;
  const ContourShapes shapes(walls.All());
  ASSERT_GT(plan.Passes.Count, 0);
  for (int i = 0; i < plan.Passes.Count; ++i) {
    const TrimLines& pass = plan.Passes.Data[i];
    SCOPED_TRACE("pass " + std::to_string(i) + " " + LabelOf(pass.Lines.Data[0]));
    ASSERT_GT(pass.Lines.Count, 0);
    const bool finishing = StartsWith(pass.Lines.Data[0], "fine");
    const bool closed = roughingClosed || finishing || StartsWith(pass.Lines.Data[0], "last");
    EXPECT_EQ(ChainGap(pass, closed), "");
    // A zigzag's links along the islands' and the walls' offsets may pass the ends of its cuts.
    if (closed || walls.Islands.empty()) {
      EXPECT_EQ(SelfCrossings(pass), 0);
    }
    EXPECT_GE(LeastDistance(pass, shapes), (finishing ? r : r + v.Allowance) - kMicron);
    EXPECT_EQ(SamplesOutside(pass, walls.Outer), 0);
    for (const TrimLines& island : walls.Islands) {
      EXPECT_EQ(SamplesInside(pass, island), 0);
    }
  }
  TPlot plot;
  ASSERT_EQ(WritePocket(plan, v, plot), PocketRefusal::None);
  EXPECT_EQ(ChainGap(plot.Path, false), "");
  EXPECT_EQ(LabelOf(plot.Path.Lines.Data[0]), "Start_To_Pocket");
  // Rapid moves run above the work: the entry, and the lifts between parts of the pocket.
  const TrimLines feeds = FeedMoves(plot.Path);
  EXPECT_GE(LeastDistance(feeds, shapes), r - kMicron);
  EXPECT_EQ(SamplesOutside(feeds, walls.Outer), 0);
  for (const TrimLines& island : walls.Islands) {
    EXPECT_EQ(SamplesInside(feeds, island), 0);
  }
  CheckUncut(plot.Path, reach, walls);
  // The guard holds the path against the plan's own area and refuses nothing of a sound pocket.
  const std::vector<NearCut> near = CutsTooNear(plan.Region, r, plot.Path);
  EXPECT_TRUE(near.empty()) << "the guard refuses "
                            << LabelOf(plot.Path.Lines.Data[near[0].Element]) << " at ("
                            << near[0].Place.x << ", " << near[0].Place.y << ")";
  // What a controller sweeps running the path's program, arcs by R where the pocket runs
  // clockwise, is what the path cuts.
  EXPECT_EQ(ProgramSweepFaults(plot.Path, v.Turn == 0), "");
}

class PocketCorpusTest : public ::testing::TestWithParam<CorpusShape> {};

TEST_P(PocketCorpusTest, EveryPassKeepsItsDistanceAndThePocketIsCleared) {
  const CorpusShape& shape = GetParam();
  const Walls walls{ShapeLoop(shape), {}};
  const double r = ShapeValues(shape).Diameter / 2;
  const ReachableArea reach(walls.Region(), r, kRowPitch);
  const ReachableArea alongWalls(walls.Region(), r, kRowPitch, ReachKind::AlongWalls);
  for (int start = 0; start < static_cast<int>(shape.Elements.size()); ++start) {
    for (bool forward : {true, false}) {
      for (int turn : {1, 0}) {
        TCal cal;
        const IEdgeRoot root = AddContour(cal, shape, start, forward);
        const std::string context = shape.Name + " start " + std::to_string(start) +
                                    (forward ? " forward" : " backward") + " turn " +
                                    std::to_string(turn);
        for (PocketKind kind : {PocketKind::Contour, PocketKind::Loop, PocketKind::Zigzag}) {
          TPocketPass pass;
          pass.Cal = &cal;
          PocketPlan plan;
          // The scan directions take turns over the starts.
          const int direction = (2 * start + (forward ? 0 : 1) + 3 * turn) % kZigzagDirections;
          const PocketValues v = ShapeValues(shape, turn, turn, direction);
          ASSERT_EQ(PlanContourPocket(pass, root, kind, v, plan), PocketRefusal::None) << context;
          CheckPocket(plan, v, walls, kind != PocketKind::Zigzag,
                      kind != PocketKind::Contour ? reach : alongWalls,
                      context + " kind " + std::to_string(static_cast<int>(kind)));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, PocketCorpusTest, ::testing::ValuesIn(PocketCorpus()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(Notches, PocketCorpusTest, ::testing::ValuesIn(NotchCorpus()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(Corridors, PocketCorpusTest, ::testing::ValuesIn(CorridorCorpus()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(ArcsWithoutRadius, PocketCorpusTest,
                         ::testing::ValuesIn(ArcWithoutRadiusCorpus()),
                         [](const auto& info) { return info.param.Name; });

// The walls of an island case.
Walls CaseWalls(const IslandCorpusCase& c) {
  Walls walls{ShapeLoop(c.Outer), {}};
  for (const CorpusShape& island : c.Islands) {
    walls.Islands.push_back(ShapeLoop(island));
  }
  return walls;
}

std::string CaseContext(const std::string& name, int start, bool forward, int turn) {
  return name + " start " + std::to_string(start) + (forward ? " forward" : " backward") +
         " turn " + std::to_string(turn);
}

class IslandCorpusTest : public ::testing::TestWithParam<IslandCorpusCase> {};

TEST_P(IslandCorpusTest, EveryPassKeepsClearOfWallsAndIslands) {
  const IslandCorpusCase& c = GetParam();
  const Walls walls = CaseWalls(c);
  const ReachableArea reach(walls.Region(), c.Values.Diameter / 2, kRowPitch);
  for (int start = 0; start < static_cast<int>(c.Outer.Elements.size()); ++start) {
    for (bool forward : {true, false}) {
      for (int turn : {1, 0}) {
        TCal cal;
        const IEdgeRoots roots = AddCaseLoops(cal, c, start, forward);
        TPocketPass pass;
        pass.Cal = &cal;
        PocketPlan plan;
        PocketValues v = c.Values;
        v.Turn = turn;
        v.Side = turn;
        const std::string context = CaseContext(c.Name, start, forward, turn);
        ASSERT_EQ(PlanIslandPocket(pass, roots, v, plan), PocketRefusal::None) << context;
        CheckPocket(plan, v, walls, true, reach, context);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, IslandCorpusTest, ::testing::ValuesIn(IslandCorpus()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(Meeting, IslandCorpusTest, ::testing::ValuesIn(MeetingIslandCorpus()),
                         [](const auto& info) { return info.param.Name; });

// The reachable area of the case's walls for its cutter: everywhere, and within the cutter's
// diameter of the walls (what a contour pocket cuts).
struct CaseReach {
  Walls AllWalls;
  ReachableArea Everywhere;
  ReachableArea AlongWalls;

  explicit CaseReach(const IslandCorpusCase& c)
      : AllWalls(CaseWalls(c)),
        Everywhere(AllWalls.Region(), c.Values.Diameter / 2, kRowPitch),
        AlongWalls(AllWalls.Region(), c.Values.Diameter / 2, kRowPitch, ReachKind::AlongWalls) {}
};

// The pocket of kind round the case's picked loops, with the turn and side given and the scan
// direction of a zigzag: built, and its passes and path checked as CheckPocket does, what the
// cutter reaches measured everywhere but for a contour pocket.
void CheckKind(const IslandCorpusCase& c, const IEdgeRoots& roots, TCal& cal, PocketKind kind,
               int turn, int direction, const CaseReach& reach, const std::string& context) {
  TPocketPass pass;
  pass.Cal = &cal;
  PocketValues v = c.Values;
  v.Turn = turn;
  v.Side = turn;
  v.PathDirection = direction;
  PocketPlan plan;
  ASSERT_EQ(PlanPocket(pass, roots, kind, v, plan), PocketRefusal::None) << context;
  CheckPocket(plan, v, reach.AllWalls, kind != PocketKind::Zigzag,
              kind != PocketKind::Contour ? reach.Everywhere : reach.AlongWalls, context);
}

// Every kind of pocket goes round the picked islands near the wall: no pass and no feed move of
// the linked path comes nearer a wall or an island than the cutter radius, and every kind that
// roughs clears what the cutter can reach of the pocket less the islands (the contour pocket what
// it reaches within its diameter of the walls).
class NearWallIslandTest : public ::testing::TestWithParam<IslandCorpusCase> {};

TEST_P(NearWallIslandTest, EveryKindGoesRoundTheIslands) {
  const IslandCorpusCase& c = GetParam();
  const CaseReach reach(c);
  for (int start = 0; start < 2; ++start) {
    for (bool forward : {true, false}) {
      for (int turn : {1, 0}) {
        TCal cal;
        const IEdgeRoots roots = AddCaseLoops(cal, c, start, forward);
        for (PocketKind kind : kEveryPocketKind) {
          const std::string context = CaseContext(c.Name, start, forward, turn) + " kind " +
                                      std::to_string(static_cast<int>(kind));
          const int direction = (start + 2 * turn + (forward ? 0 : 3)) % kZigzagDirections;
          CheckKind(c, roots, cal, kind, turn, direction, reach, context);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NearTheWall, NearWallIslandTest,
                         ::testing::ValuesIn(NearWallIslandCorpus()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(TouchingRings, NearWallIslandTest,
                         ::testing::ValuesIn(TouchingRingsCorpus()),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(Crossing, NearWallIslandTest, ::testing::ValuesIn(CrossingIslandCorpus()),
                         [](const auto& info) { return info.param.Name; });

// An island exactly at a contact in the coordinates drawings carry, and moved a nanometre and a
// ten-thousandth nearer and farther (or as far as the case says): every kind goes round it as
// NearWallIslandTest asks, with either turn, the zigzag with every scan code (with the other turn
// one, as each scans its own way).
class ExactContactTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ExactContactTest, EveryKindGoesRoundTheIslandAtEveryGap) {
  for (double gap : GetParam().Gaps) {
    const IslandCorpusCase c = MovedIsland(GetParam(), gap);
    const CaseReach reach(c);
    for (int turn : {1, 0}) {
      TCal cal;
      const IEdgeRoots roots = AddCaseLoops(cal, c, 0, true);
      for (PocketKind kind : kEveryPocketKind) {
        const int directions = kind == PocketKind::Zigzag && turn == 1 ? kZigzagDirections : 1;
        for (int direction = 0; direction < directions; ++direction) {
          CheckKind(c, roots, cal, kind, turn, direction, reach,
                    FormatText("%s moved %g turn %d kind %d direction %d", c.Name.c_str(), gap,
                               turn, static_cast<int>(kind), direction));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Decimal, ExactContactTest, ::testing::ValuesIn(ExactContactCorpus()),
                         [](const auto& info) { return info.param.Case.Name; });

// The loops moved by (dx, dy).
MARRY<TrimLines> MovedLoops(const MARRY<TrimLines>& loops, double dx, double dy) {
  MARRY<TrimLines> moved = loops;
  for (int l = 0; l < moved.Count; ++l) {
    for (int i = 0; i < moved.Data[l].Lines.Count; ++i) {
      TRIMLINE& e = moved.Data[l].Lines.Data[i];
      for (LPoint* p : {&e.Start, &e.End}) {
        p->x += dx;
        p->y += dy;
      }
      if (IsArcCode(e.G)) {
        e.Center.x += dx;
        e.Center.y += dy;
      }
    }
  }
  return moved;
}

// The plan with its passes, the area of its links and its region moved by (dx, dy).
PocketPlan MovedPlan(const PocketPlan& plan, double dx, double dy) {
  PocketPlan moved;
  moved.Passes = MovedLoops(plan.Passes, dx, dy);
  moved.FinishCount = plan.FinishCount;
  moved.Area.Outer = MovedLoops(plan.Area.Outer, dx, dy);
  moved.Area.Holes = MovedLoops(plan.Area.Holes, dx, dy);
  moved.Region.Walls = MovedLoops(plan.Region.Walls, dx, dy);
  moved.Region.Islands = MovedLoops(plan.Region.Islands, dx, dy);
  moved.Uncleared = plan.Uncleared;
  return moved;
}

// Touching is told far from the origin as at it: every kind of pocket of the case drawn 100 m and
// 1 km from the origin is built, its path written there keeps the guard, and its passes and path,
// moved back by the same distance (which changes no coordinate but by the move), keep everything
// CheckPocket asks of a pocket built at the origin (where the tests of loops are exact enough).
class FarFromTheOriginTest : public ::testing::TestWithParam<IslandCorpusCase> {};

TEST_P(FarFromTheOriginTest, EveryKindIsBuiltAsAtTheOrigin) {
  const IslandCorpusCase& c = GetParam();
  const CaseReach reach(c);
  for (double move : {1e5, 1e6}) {
    const IslandCorpusCase far = MovedCase(c, move, move);
    for (int turn : {1, 0}) {
      TCal cal;
      const IEdgeRoots roots = AddCaseLoops(cal, far, 0, true);
      for (PocketKind kind : kEveryPocketKind) {
        const std::string context = FormatText("%s moved %g turn %d kind %d", c.Name.c_str(), move,
                                               turn, static_cast<int>(kind));
        TPocketPass pass;
        pass.Cal = &cal;
        PocketValues v = c.Values;
        v.Turn = turn;
        v.Side = turn;
        v.PathDirection = (turn + static_cast<int>(move / 1e5)) % kZigzagDirections;
        PocketPlan plan;
        ASSERT_EQ(PlanPocket(pass, roots, kind, v, plan), PocketRefusal::None) << context;
        TPlot plot;
        ASSERT_EQ(WritePocket(plan, v, plot), PocketRefusal::None) << context;
        EXPECT_TRUE(CutsTooNear(plan.Region, v.Diameter / 2, plot.Path).empty()) << context;
        CheckPocket(MovedPlan(plan, -move, -move), v, reach.AllWalls, kind != PocketKind::Zigzag,
                    kind != PocketKind::Contour ? reach.Everywhere : reach.AlongWalls, context);
      }
    }
  }
}

// The island cases of the tests above, those of ExactContactTest at their contacts.
std::vector<IslandCorpusCase> EveryIslandCase() {
  std::vector<IslandCorpusCase> cases = IslandCorpus();
  for (const std::vector<IslandCorpusCase>& more :
       {MeetingIslandCorpus(), NearWallIslandCorpus(), TouchingRingsCorpus(),
        CrossingIslandCorpus()}) {
    cases.insert(cases.end(), more.begin(), more.end());
  }
  for (const ContactCase& c : ExactContactCorpus()) {
    cases.push_back(c.Case);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Islands, FarFromTheOriginTest, ::testing::ValuesIn(EveryIslandCase()),
                         [](const auto& info) { return info.param.Name; });

// Seeded random star shapes with arcs bulging either way: six groups of eight.
class RandomPocketTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPocketTest, EveryPassKeepsItsDistanceAndThePocketIsCleared) {
  for (unsigned k = 0; k < 8; ++k) {
    const unsigned seed = GetParam() * 100 + k;
    const CorpusShape shape = RandomShape(seed, 5 + seed % 12);
    const Walls walls{ShapeLoop(shape), {}};
    if (SelfCrossings(walls.Outer) > 0) {
      continue;
    }
    TCal cal;
    const IEdgeRoot root = AddContour(cal, shape, seed % shape.Elements.size(), seed % 2 == 0);
    const ReachableArea reach(walls.Region(), CutterValues().Diameter / 2, kRowPitch);
    for (PocketKind kind : {PocketKind::Loop, PocketKind::Zigzag}) {
      TPocketPass pass;
      pass.Cal = &cal;
      PocketPlan plan;
      PocketValues v = CutterValues(1, 1, seed % kZigzagDirections);
      v.MaximumCount = 200;
      ASSERT_EQ(PlanContourPocket(pass, root, kind, v, plan), PocketRefusal::None) << shape.Name;
      CheckPocket(plan, v, walls, kind == PocketKind::Loop, reach,
                  shape.Name + " kind " + std::to_string(static_cast<int>(kind)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPocketTest, ::testing::Range(1u, 7u));

}  // namespace

// Seeded clusters of islands a little apart: four groups of four, each picked from a start of its
// own and run either way.
class RandomIslandsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomIslandsTest, EveryPassKeepsClearOfWallsAndIslands) {
  for (unsigned k = 0; k < 4; ++k) {
    const IslandCorpusCase c = RandomIslands(GetParam() * 100 + k);
    const Walls walls = CaseWalls(c);
    TCal cal;
    const IEdgeRoots roots = AddCaseLoops(cal, c, k % 4, k % 2 == 0);
    TPocketPass pass;
    pass.Cal = &cal;
    PocketPlan plan;
    const PocketRefusal why = PlanIslandPocket(pass, roots, c.Values, plan);
    ASSERT_EQ(why, PocketRefusal::None) << c.Name << ", refusal " << static_cast<int>(why);
    const ReachableArea reach(walls.Region(), c.Values.Diameter / 2, kRowPitch);
    CheckPocket(plan, c.Values, walls, true, reach, c.Name);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomIslandsTest, ::testing::Range(1u, 5u));
