// The clearance guard: cuts that come too near a wall or an island, or lie outside the area the
// cutter may cut, are found and marked where they do; sound cuts pass.
#include "pocketing/cut_clearance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "pocket_corpus.h"
#include "pocketing/pocket_drivers.h"

namespace {

constexpr double kRadius = 5;

// A plate of 100 x 60 with a square island of 20 about (50, 30) and a round island of radius 5
// about (20, 45).
CutRegion PlateWithIslands() {
  CutRegion region;
  region.Walls.Add(RectangleLoop(0, 0, 100, 60));
  region.Islands.Add(RectangleLoop(40, 20, 20, 20));
  region.Islands.Add(CircleLoop(20, 45, 5));
  return region;
}

// The plate with a square of 10 about (35, 25) drawn inside it as a second wall: the kept parts of
// a contour that crosses itself nest so.
CutRegion PlateWithANestedWall() {
  CutRegion region;
  region.Walls.Add(RectangleLoop(0, 0, 100, 60));
  region.Walls.Add(RectangleLoop(30, 20, 10, 10));
  return region;
}

// The outside of the same plate, as an outward pocket cuts it.
CutRegion OutsideThePlate() {
  CutRegion region;
  region.Islands.Add(RectangleLoop(0, 0, 100, 60));
  return region;
}

TRIMLINE Rapid(double x0, double y0, double x1, double y1, int zMove) {
  TRIMLINE e = Straight(x0, y0, x1, y1);
  e.G = kRapidMotion;
  e.ZMove = zMove;
  return e;
}

// Parts of cuts, each reached by a rapid move from outside the plate with the tool going down
// after it, and left with the tool going up after its last cut.
TrimLines Parts(const std::vector<std::vector<TRIMLINE>>& parts) {
  TrimLines path;
  for (const std::vector<TRIMLINE>& cuts : parts) {
    path.Lines.Add(Rapid(-20, -20, cuts.front().Start.x, cuts.front().Start.y, kDepthToggle));
    for (const TRIMLINE& cut : cuts) {
      path.Lines.Add(cut);
    }
    path.Lines.Data[path.Lines.Count - 1].ZMove = kDepthToggle;
  }
  return path;
}

TrimLines Cutting(const std::vector<TRIMLINE>& cuts) {
  return Parts({cuts});
}

// The closed run of lines through the corners.
std::vector<TRIMLINE> Ring(std::initializer_list<std::pair<double, double>> corners) {
  const TrimLines loop = PolygonLoop(corners);
  return {loop.Lines.Data, loop.Lines.Data + loop.Lines.Count};
}

// The arc from (20, 10) to (40, 10) counter-clockwise about a centre above, its lowest point at
// height low.
TRIMLINE ArcDippingTo(double low) {
  const double cy = (200 - low * low) / (20 - 2 * low);
  return ArcElement(20, 10, 40, 10, 30, cy, cy - low, kCounterClockwiseArc);
}

// The arc about (20, 25) from 45 to 135 degrees whose top lies gap below the round island.
TRIMLINE ArcBelowTheRoundIsland(double gap) {
  const double r = 20 - 5 - gap;
  const double d = r / std::sqrt(2.0);
  return ArcElement(20 + d, 25 + d, 20 - d, 25 + d, 20, 25, r, kCounterClockwiseArc);
}

struct Mark {
  int Element;
  double X, Y;
};

std::string Describe(const std::vector<NearCut>& found) {
  std::string text;
  for (const NearCut& cut : found) {
    text.append(" ").append(std::to_string(cut.Element));
    text.append(" (").append(std::to_string(cut.Place.x));
    text.append(", ").append(std::to_string(cut.Place.y)).append(")");
  }
  return text;
}

}  // namespace

TEST(CutClearance, FindsTheCutsThatComeTooNearOrLeaveTheAreaAndMarksWhere) {
  const CutRegion plate = PlateWithIslands();
  const CutRegion outside = OutsideThePlate();
  const CutRegion nested = PlateWithANestedWall();
  const struct {
    const char* name;
    const CutRegion& region;
    double clearance;
    TrimLines path;
    std::vector<Mark> marks;
  } cases[] = {
      {"a ring at the radius from the walls and the round island",
       plate,
       kRadius,
       Cutting(Ring({{5, 5}, {95, 5}, {95, 55}, {5, 55}})),
       {}},
      {"a cut half a micron too near",
       plate,
       kRadius,
       Cutting({Straight(20, 4.9995, 35, 4.9995)}),
       {}},
      {"a corner five microns too near",
       plate,
       kRadius,
       Cutting({Straight(20, 10, 30, 4.995), Straight(30, 4.995, 40, 10)}),
       {{1, 30, 4.995}, {2, 30, 4.995}}},
      {"a link across the square island",
       plate,
       kRadius,
       Cutting({Straight(10, 30, 30, 30), Straight(30, 30, 70, 30), Straight(70, 30, 90, 30)}),
       {{2, 40, 30}}},
      {"a pass inside the square island reached by a rapid move",
       plate,
       kRadius,
       Parts({{Straight(10, 10, 30, 10)}, Ring({{45, 25}, {55, 25}, {55, 35}, {45, 35}})}),
       {{3, 45, 25}}},
      {"an arc that dips into the wall only in its middle",
       plate,
       kRadius,
       Cutting({ArcDippingTo(4.995)}),
       {{1, 30, 4.995}}},
      {"an arc that dips half a micron", plate, kRadius, Cutting({ArcDippingTo(4.9995)}), {}},
      {"an arc that passes the round island too near",
       plate,
       kRadius,
       Cutting({ArcBelowTheRoundIsland(4.995)}),
       {{1, 20, 35.005}}},
      {"walls that nest: a cut across the inner one",
       nested,
       kRadius,
       Cutting({Straight(20, 25, 50, 25)}),
       {}},
      {"the outward pocket: a ring round the plate",
       outside,
       kRadius,
       Cutting(Ring({{-5, -5}, {105, -5}, {105, 65}, {-5, 65}})),
       {}},
      {"the outward pocket: a corner too near the plate",
       outside,
       kRadius,
       Cutting({Straight(20, -10, 30, -4.995), Straight(30, -4.995, 40, -10)}),
       {{1, 30, -4.995}, {2, 30, -4.995}}},
      {"the outward pocket: a pass inside the plate",
       outside,
       kRadius,
       Parts({Ring({{-5, -5}, {105, -5}, {105, 65}, {-5, 65}}), {Straight(20, 20, 80, 20)}}),
       {{6, 20, 20}}},
      {"walls moved in by 1: a cut 6 from the wall",
       plate,
       kRadius + 1,
       Cutting({Straight(20, 6, 35, 6)}),
       {}},
      {"walls moved in by 1: a cut 5.5 from the wall",
       plate,
       kRadius + 1,
       Cutting({Straight(20, 5.5, 35, 5.5)}),
       {{1, 20, 5.5}}},
      {"walls moved out by 2: a cut 3 from the wall",
       plate,
       kRadius - 2,
       Cutting({Straight(20, 3, 35, 3)}),
       {}},
      {"walls moved out by 2: a cut 2.9 from the wall",
       plate,
       kRadius - 2,
       Cutting({Straight(20, 2.9, 35, 2.9)}),
       {{1, 20, 2.9}}},
      {"walls moved out by 7: a cut 1.9995 outside the wall",
       plate,
       kRadius - 7,
       Cutting({Straight(10, -1.9995, 90, -1.9995)}),
       {}},
      {"walls moved out by 7: a cut 1.5 inside the island",
       plate,
       kRadius - 7,
       Cutting({Straight(45, 21.5, 55, 21.5)}),
       {}},
      {"walls moved out by 7: a cut 2.005 outside the wall",
       plate,
       kRadius - 7,
       Cutting({Straight(10, -2.005, 90, -2.005)}),
       {{1, 50, -2.005}}},
      {"walls moved out by 7: a cut deep inside the island",
       plate,
       kRadius - 7,
       Cutting({Straight(48, 30, 52, 30)}),
       {{1, 50, 30}}},
      {"walls moved out by 7: a cut far outside",
       plate,
       kRadius - 7,
       Cutting({Straight(10, -50, 90, -50)}),
       {{1, 50, -50}}},
  };
  for (const auto& c : cases) {
    const std::vector<NearCut> found = CutsTooNear(c.region, c.clearance, c.path);
    if (found.size() != c.marks.size()) {
      ADD_FAILURE() << c.name << ": " << c.marks.size() << " marks expected, found"
                    << Describe(found);
      continue;
    }
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Element, c.marks[i].Element) << c.name;
      EXPECT_NEAR(found[i].Place.x, c.marks[i].X, 1e-6) << c.name;
      EXPECT_NEAR(found[i].Place.y, c.marks[i].Y, 1e-6) << c.name;
    }
  }
}

// Only what the cutter cuts in the work is held: a rapid move and a feed made with the tool up
// may cross the island; the same feed made with the tool down is marked where it leaves it.
TEST(CutClearance, OnlyCutsInTheWorkAreHeld) {
  const CutRegion plate = PlateWithIslands();
  for (int entryAction : {kDepthNone, kDepthToggle}) {
    TrimLines path;
    path.Lines.Add(Rapid(-20, -20, 50, 30, entryAction));
    TRIMLINE across = Straight(50, 30, 70, 30);
    across.ZMove = entryAction == kDepthNone ? kDepthToggle : kDepthNone;
    path.Lines.Add(across);
    TRIMLINE on = Straight(70, 30, 90, 30);
    on.ZMove = kDepthToggle;
    path.Lines.Add(on);
    const std::vector<NearCut> found = CutsTooNear(plate, kRadius, path);
    if (entryAction == kDepthNone) {
      EXPECT_TRUE(found.empty()) << Describe(found);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].Element, 1);
    EXPECT_NEAR(found[0].Place.x, 60, 1e-9);
    EXPECT_NEAR(found[0].Place.y, 30, 1e-9);
  }
}

// A rapid move with the tool in the work is refused wherever it runs, marked at its start, even far
// from every wall and island; lifted, the same move passes.
TEST(CutClearance, ARapidMoveInTheWorkIsRefused) {
  const CutRegion plate = PlateWithIslands();
  for (bool lifted : {false, true}) {
    TrimLines path;
    path.Lines.Add(Rapid(-20, -20, 10, 10, kDepthToggle));
    TRIMLINE first = Straight(10, 10, 20, 10);
    first.ZMove = lifted ? kDepthToggle : kDepthNone;
    path.Lines.Add(first);
    path.Lines.Add(Rapid(20, 10, 80, 10, lifted ? kDepthToggle : kDepthNone));
    TRIMLINE second = Straight(80, 10, 90, 10);
    second.ZMove = kDepthToggle;
    path.Lines.Add(second);
    const std::vector<NearCut> found = CutsTooNear(plate, kRadius, path);
    if (lifted) {
      EXPECT_TRUE(found.empty()) << Describe(found);
      EXPECT_EQ(GuardRefusal(found), PocketRefusal::None);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].Element, 2);
    EXPECT_TRUE(found[0].RapidInWork);
    EXPECT_EQ(found[0].Place.x, 20);
    EXPECT_EQ(found[0].Place.y, 10);
    EXPECT_EQ(GuardRefusal(found), PocketRefusal::RapidInWork);
  }
}

// The guard's pass hands over every block of the path once, whatever the clearance (none that is a
// number, one held, one that lets cuts lie outside), and finds what it finds without it. The path
// is long enough for its blocks to be judged on several threads: some 12,400 short cuts back and
// forth along y = 10, one of them a rapid move in the work, then a cut too near the round island.
TEST(CutClearance, ThePassHandsOverEveryBlockOnceAndFindsWhatItFindsWithoutIt) {
  const CutRegion plate = PlateWithIslands();
  std::vector<TRIMLINE> cuts;
  for (int i = 0; i < 3 * kGuardBlock + 100; ++i) {
    const double from = i % 2 == 0 ? 10 : 11;
    cuts.push_back(Straight(from, 10, 21 - from, 10));
  }
  constexpr int kRapidAt = kGuardBlock + 7;
  cuts[kRapidAt].G = kRapidMotion;
  cuts.push_back(ArcBelowTheRoundIsland(1));
  TrimLines path = Cutting(cuts);
  // The leading rapid move of the path comes before the cuts.
  const int rapid = kRapidAt + 1;
  const int arc = static_cast<int>(cuts.size());
  ASSERT_EQ(path.Lines.Data[arc].G, kCounterClockwiseArc);
  const size_t blocks = static_cast<size_t>((path.Lines.Count + kGuardBlock - 1) / kGuardBlock);
  for (const double clearance : {kRadius, 0.0, std::nan("")}) {
    const ClearanceGuard guard(plate, clearance);
    std::vector<std::atomic<int>> seen(blocks);
    const std::vector<NearCut> found = guard.TooNear(path, [&](size_t b) { ++seen[b]; });
    for (size_t b = 0; b < blocks; ++b) {
      EXPECT_EQ(seen[b], 1) << clearance << ", block " << b;
    }
    EXPECT_EQ(Describe(found), Describe(guard.TooNear(path))) << clearance;
    if (clearance == kRadius) {
      ASSERT_EQ(found.size(), 2u);
      EXPECT_EQ(found[0].Element, rapid);
      EXPECT_TRUE(found[0].RapidInWork);
      EXPECT_EQ(found[1].Element, arc);
      EXPECT_FALSE(found[1].RapidInWork);
    }
  }
}

// A pocket whose offsets go out of its contour cuts round the outside: the plan's area is the
// outside of the contour, and the guard passes the path of every shape of the corpus so built.
TEST(CutClearance, OutwardPocketsPassAgainstTheOutsideOfTheirContour) {
  for (const CorpusShape& shape : PocketCorpus()) {
    for (int turn : {1, 0}) {
      for (PocketKind kind : {PocketKind::Contour, PocketKind::Loop}) {
        TCal cal;
        const IEdgeRoot root = AddContour(cal, shape, 0, true);
        TPocketPass pass;
        pass.Cal = &cal;
        const PocketValues v = ShapeValues(shape, turn, 1 - turn);
        PocketPlan plan;
        const std::string context = shape.Name + " turn " + std::to_string(turn) + " kind " +
                                    std::to_string(static_cast<int>(kind));
        ASSERT_EQ(PlanContourPocket(pass, root, kind, v, plan), PocketRefusal::None) << context;
        TPlot plot;
        ASSERT_EQ(WritePocket(plan, v, plot), PocketRefusal::None) << context;
        const std::vector<NearCut> found = CutsTooNear(plan.Region, v.Diameter / 2, plot.Path);
        EXPECT_TRUE(found.empty()) << context << ":" << Describe(found);
        // Held against the inside of the contour instead, its cuts all lie outside.
        CutRegion inside;
        inside.Walls = plan.Region.Islands;
        EXPECT_FALSE(CutsTooNear(inside, v.Diameter / 2, plot.Path).empty()) << context;
      }
    }
  }
}
