// A pocket's path moved into the pocket by the offset path is the same pocket with its walls and
// islands the distance further in: it keeps the cutter radius plus the distance from every wall
// and island, stays the distance inside the finishing loops, and leaves no more standing than
// that pocket does. Islands whose keep-outs touch or nearly touch the wall's or each other's,
// islands with sharp corners far from the wall, and rooms joined by a corridor, every kind of
// pocket both ways round.
#include <gtest/gtest.h>

#include <vector>

#include "drawing_fixtures.h"
#include "moved_pocket.h"
#include "platform/number_text.h"

namespace {

// Cutter 6, allowance 0.25, a step of half the cutter, scan direction 0.
PocketValues Cutter6() {
  PocketValues v = CutterValues();
  v.Diameter = 6;
  v.Allowance = 0.25;
  v.Step = 3;
  return v;
}

IslandCorpusCase Case(const std::string& name, const CorpusShape& outer,
                      std::vector<CorpusShape> islands) {
  return {name, outer, std::move(islands), Cutter6()};
}

CorpusShape Rectangle(double w, double h) {
  return Polygon("rectangle", {{0, 0}, {w, 0}, {w, h}, {0, h}});
}

CorpusShape Square(const std::string& name, double x, double y, double side) {
  return Polygon(name, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

std::vector<IslandCorpusCase> NearKeepOutCases() {
  const CorpusShape plate = Rectangle(100, 60);
  std::vector<IslandCorpusCase> cases = {
      Case("rectangle_100_60", plate, {}),
      Case("rectangle_160_100", Rectangle(160, 100), {}),
      Case("rooms_joined_by_a_corridor", Polygon("corridor", CorridorCorners()), {}),
      Case("diamond_a_cutter_above_the_wall", plate,
           {Polygon("diamond", {{50, 6}, {60, 16}, {50, 26}, {40, 16}})}),
      Case("two_squares_a_cutter_apart", plate,
           {Square("left", 20, 20, 20), Square("right", 46, 20, 20)}),
      Case("square_a_hair_more_than_a_cutter_above_the_wall", plate,
           {Polygon("square", {{40, 6.0001}, {60, 6.0001}, {60, 26}, {40, 26}})}),
      Case("triangle_far_from_the_wall", plate,
           {Polygon("triangle", {{40, 20}, {60, 20}, {50, 40}})}),
      Case("thin_rectangle_far_from_the_wall", plate,
           {Polygon("thin", {{30, 29}, {70, 29}, {70, 31}, {30, 31}})}),
      Case("l_far_from_the_wall", plate,
           {Polygon("l", {{30, 20}, {60, 20}, {60, 26}, {36, 26}, {36, 45}, {30, 45}})}),
  };
  for (double gap : {6.0001, 6.06, 7.2}) {
    cases.push_back(Case(FormatText("round_island_%g_above_the_wall", gap), plate,
                         {Circle("round", 50, gap + 2.25, 2.25)}));
  }
  return cases;
}

}  // namespace

TEST(OffsetPocketPath, MovedInwardKeepsClearOfTheWallsAndCutsWhatTheMovedPocketCuts) {
  for (const IslandCorpusCase& c : NearKeepOutCases()) {
    for (PocketKind kind :
         {PocketKind::Contour, PocketKind::Loop, PocketKind::Island, PocketKind::Zigzag}) {
      for (int turn : {1, 0}) {
        EXPECT_EQ(MovedPocketFaults(c, kind, turn, 0.5), "")
            << c.Name << " kind " << static_cast<int>(kind) << " turn " << turn;
      }
    }
  }
}

// The same at other distances: less than the allowance, and more than the step.
TEST(OffsetPocketPath, MovedByOtherDistancesKeepsTheSameRule) {
  for (const IslandCorpusCase& c : NearKeepOutCases()) {
    for (double d : {0.2, 1.5, 3.0}) {
      for (PocketKind kind : {PocketKind::Loop, PocketKind::Zigzag}) {
        EXPECT_EQ(MovedPocketFaults(c, kind, 1, d), "")
            << c.Name << " kind " << static_cast<int>(kind) << " distance " << d;
      }
    }
  }
}
