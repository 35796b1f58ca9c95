// A pocket's area with its walls and islands moved out: every wall moved as it runs and carried on
// to a sharp corner where the walls part, as the same area drawn larger.
#include "pocketing/moved_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_fixtures.h"
#include "pass_checks.h"

namespace {

struct MovedCase {
  const char* name;
  std::vector<TrimLines> walls;
  std::vector<TrimLines> islands;
  double distance;
  std::vector<double> wallAreas;  // of the walls and islands moved, largest first
  std::vector<double> islandAreas;
};

// The areas the loops enclose, largest first.
std::vector<double> Areas(const MARRY<TrimLines>& loops) {
  std::vector<double> areas;
  for (int i = 0; i < loops.Count; ++i) {
    areas.push_back(std::fabs(LoopSignedArea(loops.Data[i])));
  }
  std::sort(areas.rbegin(), areas.rend());
  return areas;
}

void ExpectAreas(const std::vector<double>& found, const std::vector<double>& expected,
                 const char* what, const char* name) {
  ASSERT_EQ(found.size(), expected.size()) << name << " " << what;
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i], expected[i], 1e-6) << name << " " << what << " " << i;
  }
}

const TrimLines kPlate = RectangleLoop(0, 0, 100, 60);
const TrimLines kL = PolygonLoop({{30, 20}, {60, 20}, {60, 26}, {36, 26}, {36, 45}, {30, 45}});

}  // namespace

// Moved out by 2: the plate becomes 104 x 64 with sharp corners (rounded, 4 less than pi square
// millimetres short), its square island of 20 one of 16; a plate whose corners are arcs of 1 keeps
// them as arcs of 3; an L island keeps its inner corner sharp (its arms 2 thick: 90, where a
// rounded corner would keep 0.86 more); an island 3 wide is gone. Walls and islands may run
// either way.
TEST(MovedRegion, WallsAndIslandsMovedOutAreCarriedOnToSharpCorners) {
  const double roundedBy3 = 104.0 * 64.0 - (4 - std::numbers::pi) * 9;
  const std::vector<MovedCase> cases = {
      {"plate and square island", {kPlate}, {RectangleLoop(40, 20, 20, 20)}, 2, {6656}, {256}},
      {"plate and square island run the other way",
       {ReversedLoop(kPlate)},
       {ReversedLoop(RectangleLoop(40, 20, 20, 20))},
       2,
       {6656},
       {256}},
      {"plate rounded by 1", {RoundedRectangleLoop(0, 0, 100, 60, 1)}, {}, 2, {roundedBy3}, {}},
      {"plate and L island", {kPlate}, {kL}, 2, {6656}, {90}},
      {"plate and an island 3 wide", {kPlate}, {RectangleLoop(10, 10, 3, 3)}, 2, {6656}, {}},
  };
  for (const MovedCase& c : cases) {
    CutRegion region;
    for (const TrimLines& wall : c.walls) {
      region.Walls.Add(wall);
    }
    for (const TrimLines& island : c.islands) {
      region.Islands.Add(island);
    }
    const CutRegion moved = RegionMovedOut(region, c.distance);
    ExpectAreas(Areas(moved.Walls), c.wallAreas, "walls", c.name);
    ExpectAreas(Areas(moved.Islands), c.islandAreas, "islands", c.name);
  }
}

// A bay too sharp to carry its walls on to their crossing: a V 3 wide and 55 deep cut into a
// plate 90 high, the plate an island (a pocket outside it), moved out by 2. Carried on, the V's
// walls would cross 73.5 above its end, across the plate's far side; the end stays round, and the
// plate moved is one loop that does not cross itself.
TEST(MovedRegion, ABayTooSharpToCarryOnStaysRound) {
  CutRegion region;
  region.Islands.Add(
      PolygonLoop({{0, 0}, {68.5, 0}, {70, 55}, {71.5, 0}, {140, 0}, {140, 90}, {0, 90}}));
  const CutRegion moved = RegionMovedOut(region, 2);
  EXPECT_EQ(moved.Walls.Count, 0);
  ASSERT_EQ(moved.Islands.Count, 1);
  EXPECT_EQ(SelfCrossings(moved.Islands.Data[0]), 0);
}
