/*
 * Builds the shapes and island cases that the pocketing tests run on, and the helpers that turn
 * them into drawing entities, edge loops and planned, written pocket paths. A CorpusShape is a
 * list of line and arc elements given end to end. Polygon, Circle and the local builders make
 * shapes, Turned and Moved place them, and WithCutter or the PocketValues in an IslandCorpusCase
 * sets the cutter. AddContour registers a shape's elements in a TCal and links them into a closed
 * IEdgeRoot from any start, in either direction, and AddCaseLoops does the same for an outer shape
 * and its islands. ShapePocketPath and CasePocketPath plan and write a pocket from those loops,
 * returning false on a refusal, while RandomShape and RandomIslands draw every coordinate from a
 * seeded std::mt19937, so a given seed reproduces its case.
 */
#include "pocket_corpus.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "depth_order.h"
#include "drawing_fixtures.h"
#include "loop_fixtures.h"
#include "platform/number_text.h"

namespace {

CorpusElement L(double x0, double y0, double x1, double y1) {
  return {x0, y0, x1, y1};
}

CorpusElement A(double x0, double y0, double x1, double y1, double cx, double cy, bool ccw = true) {
  // An arc element: (cx, cy) is its centre and ccw its turning direction from (x0, y0) to (x1,
  // y1). Equal ends make a whole circle, as Circle builds. No radius is stored; Radius derives it
  // from the start point.
  return {x0, y0, x1, y1, true, cx, cy, ccw};
}

double Radius(const CorpusElement& e) {
  // Measured from the start point only, so an arc whose end lies at another distance from the
  // centre still gets the start's radius. ArcWithoutRadiusCorpus places the centre on the start to
  // get a radius of 0.
  return std::hypot(e.X0 - e.Cx, e.Y0 - e.Cy);
}

bool WholeCircle(const CorpusElement& e) {
  // The comparison is exact, so an arc whose ends differ by any amount, however small, is added as
  // an arc and not as a circle.
  return e.Arc && e.X0 == e.X1 && e.Y0 == e.Y1;
}

// Adds the element to the drawing; returns its entity (reversed flag for the shape's direction).
IEdgeIndex AddEntity(TCal& cal, const CorpusElement& e, int n) {
  // AddContour passes as n the number of lines and circles already in cal, so names run e0, e1,
  // ... in the order entities are added.
  const std::string name = "e" + std::to_string(n);
  if (!e.Arc) {
    // A line keeps its drawn direction, so its reversed flag is 0. The first field is 1 for lines
    // and 2 for circles and arcs.
    return {1, AddSegment(cal, e.X0, e.Y0, e.X1, e.Y1, name), 0};
  }
  if (WholeCircle(e)) {
    // A whole circle is added by its centre and radius alone, so its start point never reaches the
    // drawing.
    return {2, AddCircle(cal, e.Cx, e.Cy, Radius(e), name), 0};
  }
  const LPoint from = Pt(e.X0, e.Y0);
  const LPoint to = Pt(e.X1, e.Y1);
  // AddArc is always handed the ends in counter-clockwise order. A clockwise element is therefore
  // stored with its ends swapped, and the flag of 1 records that the shape runs it the other way.
  // A(8, 60, 0, 52, 8, 52) is stored from (8, 60) to (0, 52) with flag 0; the same arc with ccw
  // false would be stored from (0, 52) to (8, 60) with flag 1.
  const int index = AddArc(cal, e.Cx, e.Cy, Radius(e), e.Ccw ? from : to, e.Ccw ? to : from, name);
  return {2, index, e.Ccw ? 0 : 1};
}

CorpusShape Turned(const CorpusShape& shape, double degrees) {
  // Positive degrees turn counter-clockwise about the origin, not about the shape's centre. A
  // rotation keeps turning directions, so the Ccw flags are copied unchanged. At 90 degrees, c is
  // about 0 and s is 1, so (1, 0) moves to about (0, 1).
  const double c = std::cos(degrees * 3.141592653589793 / 180);
  const double s = std::sin(degrees * 3.141592653589793 / 180);
  CorpusShape turned = shape;
  for (CorpusElement& e : turned.Elements) {
    auto turn = [&](double& x, double& y) {
      // tx holds the new x because the update of y on the next line still needs the old x.
      const double tx = c * x - s * y;
      y = s * x + c * y;
      x = tx;
    };
    turn(e.X0, e.Y0);
    turn(e.X1, e.Y1);
    turn(e.Cx, e.Cy);
  }
  return turned;
}

CorpusShape WithCutter(CorpusShape shape, double diameter) {
  // Only Diameter is set. ShapeValues takes a diameter above zero as the sign to use the shape's
  // own cutter, its Allowance and a step of half the diameter, in place of CutterValues' cutter of
  // 10.
  shape.Diameter = diameter;
  return shape;
}

// Corners a cutter can reach into: fillets no larger than its radius, convex material corners
// (a thin wedge, the mouth of a slot narrower than the cutter), and an L whose ring links meet
// the next ring's first edge at a near reversal.
std::vector<CorpusShape> CornerCorpus() {
  // The fillets have radii 8 and 5 against a cutter of 16, whose radius is 8. The wedge rises 55
  // from a base 3 wide. The slot is 11 wide (x = 64.5 to 75.5) and 30 deep. The L is turned 17
  // degrees about the origin and cut with a cutter of 6.
  return {
      WithCutter(
          {"fillets_of_the_cutter_radius",
           {L(8, 0, 92, 0), A(92, 0, 100, 8, 92, 8), L(100, 8, 100, 52), A(100, 52, 92, 60, 92, 52),
            L(92, 60, 8, 60), A(8, 60, 0, 52, 8, 52), L(0, 52, 0, 8), A(0, 8, 8, 0, 8, 8)}},
          16),
      WithCutter(
          {"fillets_below_the_cutter_radius",
           {L(5, 0, 95, 0), A(95, 0, 100, 5, 95, 5), L(100, 5, 100, 55), A(100, 55, 95, 60, 95, 55),
            L(95, 60, 5, 60), A(5, 60, 0, 55, 5, 55), L(0, 55, 0, 5), A(0, 5, 5, 0, 5, 5)}},
          16),
      WithCutter(Polygon("thin_wedge",
                         {{0, 0}, {68.5, 0}, {70, 55}, {71.5, 0}, {140, 0}, {140, 90}, {0, 90}}),
                 16),
      WithCutter(Polygon("slot_narrower_than_the_cutter", {{0, 0},
                                                           {140, 0},
                                                           {140, 90},
                                                           {75.5, 90},
                                                           {75.5, 120},
                                                           {64.5, 120},
                                                           {64.5, 90},
                                                           {0, 90}}),
                 16),
      WithCutter(Turned(Polygon("l_shape_turned",
                                {{96, 0}, {96, 34}, {38, 34}, {38, 88}, {0, 88}, {0, 0}}),
                        17),
                 6),
  };
}

}  // namespace

CorpusShape Polygon(const std::string& name, std::vector<std::pair<double, double>> corners) {
  // The modulo closes the outline: the last edge runs from the final corner back to corners[0].
  // The rectangle of four corners gives four lines, the last from (0, 60) to (0, 0). An empty list
  // gives no elements.
  CorpusShape shape{name, {}};
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % corners.size()];
    shape.Elements.push_back(L(a.first, a.second, b.first, b.second));
  }
  return shape;
}

CorpusShape Circle(const std::string& name, double cx, double cy, double r) {
  // A single counter-clockwise arc from the point at angle 0 back to itself. WholeCircle sees the
  // equal ends, so AddEntity adds it as a circle.
  return {name, {A(cx + r, cy, cx + r, cy, cx, cy)}};
}

CorpusShape Dumbbell(const std::string& name, double neck) {
  return Polygon(name, DumbbellCorners(neck));
}

CorpusShape TwoRooms(double corridor) {
  // The corridor is centred on y = 30 between the rooms' walls at x = 60 and x = 80. A corridor of
  // 10 gives low 25, high 35 and the name two_rooms_10.
  const double low = 30 - corridor / 2;
  const double high = 30 + corridor / 2;
  return Polygon(FormatText("two_rooms_%g", corridor), {{0, 0},
                                                        {60, 0},
                                                        {60, low},
                                                        {80, low},
                                                        {80, 0},
                                                        {140, 0},
                                                        {140, 60},
                                                        {80, 60},
                                                        {80, high},
                                                        {60, high},
                                                        {60, 60},
                                                        {0, 60}});
}

std::vector<CorpusShape> PocketCorpus() {
  std::vector<CorpusShape> corpus = {
      Polygon("rectangle", {{0, 0}, {100, 0}, {100, 60}, {0, 60}}),
      Polygon("l_shape", {{0, 0}, {80, 0}, {80, 30}, {30, 30}, {30, 70}, {0, 70}}),
      Polygon("u_shape",
              {{0, 0}, {100, 0}, {100, 70}, {70, 70}, {70, 20}, {30, 20}, {30, 70}, {0, 70}}),
      {"slot", {L(0, 0, 60, 0), A(60, 0, 60, 30, 60, 15), L(60, 30, 0, 30), A(0, 30, 0, 0, 0, 15)}},
      Dumbbell("dumbbell", 14),
      // A neck narrower than the cutter: two parts, cut one after the other.
      Dumbbell("dumbbell_narrow_neck", 6),
      Circle("circle", 0, 0, 35),
      {"rounded_rectangle",
       {L(8, 0, 92, 0), A(92, 0, 100, 8, 92, 8), L(100, 8, 100, 52), A(100, 52, 92, 60, 92, 52),
        L(92, 60, 8, 60), A(8, 60, 0, 52, 8, 52), L(0, 52, 0, 8), A(0, 8, 8, 0, 8, 8)}},
      {"concave_top",
       {L(0, 0, 100, 0), L(100, 0, 100, 60), A(100, 60, 0, 60, 50, 110, false), L(0, 60, 0, 0)}},
      {"l_shape_inner_fillet",
       {L(0, 0, 80, 0), L(80, 0, 80, 30), L(80, 30, 40, 30), A(40, 30, 30, 40, 40, 40, false),
        L(30, 40, 30, 70), L(30, 70, 0, 70), L(0, 70, 0, 0)}},
  };
  // The corner shapes come after the ten shapes built above, so they start at index 10 of the
  // corpus.
  for (const CorpusShape& shape : CornerCorpus()) {
    corpus.push_back(shape);
  }
  return corpus;
}

std::vector<CorpusShape> NotchCorpus() {
  // With a cutter of 6 (radius 3), no notch here is wider than the cutter. The half circles have
  // radii 2, 1, 2.9 and 3. The V notches are 4 and 1 wide, and the slot is 4 wide. Every arc in
  // these shapes bulges out of the shape.
  return {
      WithCutter(
          {"half_circle_notches",
           {L(0, 0, 18, 0), A(18, 0, 22, 0, 20, 0), L(22, 0, 49, 0), A(49, 0, 51, 0, 50, 0),
            L(51, 0, 80, 0), L(80, 0, 80, 22.1), A(80, 22.1, 80, 27.9, 80, 25), L(80, 27.9, 80, 50),
            L(80, 50, 43, 50), A(43, 50, 37, 50, 40, 50), L(37, 50, 0, 50), L(0, 50, 0, 0)}},
          6),
      WithCutter(Polygon("v_notches_and_slot", {{0, 0},
                                                {28, 0},
                                                {30, -5},
                                                {32, 0},
                                                {80, 0},
                                                {80, 24.5},
                                                {86, 25},
                                                {80, 25.5},
                                                {80, 50},
                                                {42, 50},
                                                {42, 55},
                                                {38, 55},
                                                {38, 50},
                                                {0, 50}}),
                 6),
      // Below, the walls fall away from the notch: their offsets cross above it, clear of it.
      WithCutter({"notches_between_tilted_walls",
                  {L(0, 0, 38, 1), A(38, 1, 42, 1, 40, 1), L(42, 1, 80, 0), L(80, 0, 80, 49),
                   L(80, 49, 42, 50), A(42, 50, 38, 50, 40, 50), L(38, 50, 0, 49), L(0, 49, 0, 0)}},
                 6),
  };
}

std::vector<CorpusShape> OffsetPathCorpus() {
  return {Polygon("acute_triangle", {{0, 0}, {120, 0}, {10, 40}}), Circle("circle_r40", 0, 0, 40)};
}

std::vector<IslandCorpusCase> IslandCorpus() {
  // The first three cases name no PocketValues, so that member keeps its initial value. In
  // island_near_the_wall, the circle of radius 10 about y = 16 reaches down to y = 6, which is 6
  // from the bottom wall.
  const CorpusShape outer = Polygon("outer", {{0, 0}, {120, 0}, {120, 80}, {0, 80}});
  return {
      {"one_island", outer, {Circle("island", 60, 40, 15)}},
      {"two_islands",
       outer,
       {Circle("round", 30, 40, 12), Polygon("square", {{65, 25}, {95, 25}, {95, 55}, {65, 55}})}},
      {"island_near_the_wall", outer, {Circle("island", 60, 16, 10)}},
      // Notches narrower than the cutter in the wall and in the island: a half circle of radius
      // 2 below, one of radius 4 in the island's top and a V in its left side.
      {"notched_wall_and_island",
       {"outer",
        {L(0, 0, 28, 0), A(28, 0, 32, 0, 30, 0), L(32, 0, 120, 0), L(120, 0, 120, 80),
         L(120, 80, 0, 80), L(0, 80, 0, 0)}},
       {{"island",
         {L(50, 30, 80, 30), L(80, 30, 80, 50), L(80, 50, 69, 50), A(69, 50, 61, 50, 65, 50, false),
          L(61, 50, 50, 50), L(50, 50, 50, 41.5), L(50, 41.5, 53, 40), L(53, 40, 50, 38.5),
          L(50, 38.5, 50, 30)}}}},
  };
}

namespace {

// The shape with its elements listed from element first on.
CorpusShape DrawnFrom(const CorpusShape& shape, size_t first, const std::string& name) {
  CorpusShape drawn{name, {}};
  for (size_t k = 0; k < shape.Elements.size(); ++k) {
    // first may exceed the element count because the modulo wraps it: first 5 on a four-element
    // shape starts from element 1. The elements are copied unchanged, so the same outline is
    // listed from another place.
    drawn.Elements.push_back(shape.Elements[(first + k) % shape.Elements.size()]);
  }
  return drawn;
}

// A cutter of the given diameter, allowance 0.25, step half the diameter, GainR 0.5.
PocketValues DiameterValues(double diameter) {
  // DialogValues sets the diameter and a step of half of it on CutterValues' values. This line
  // only raises the allowance from 0.2 to 0.25.
  PocketValues v = DialogValues(diameter);
  v.Allowance = 0.25;
  return v;
}

// The case, and the case with its islands listed the other way round.
void AddBothOrders(std::vector<IslandCorpusCase>& cases, const IslandCorpusCase& c) {
  cases.push_back(c);
  IslandCorpusCase reordered = c;
  reordered.Name += "_reordered";
  // Only the island order and the name change. The twins differ only in which island AddCaseLoops
  // registers first.
  std::reverse(reordered.Islands.begin(), reordered.Islands.end());
  cases.push_back(reordered);
}

}  // namespace

std::vector<IslandCorpusCase> MeetingIslandCorpus() {
  std::vector<IslandCorpusCase> cases;
  // Islands 4 apart: the offsets of a cutter of 6 overlap along their top and bottom edges.
  const CorpusShape plate = Polygon("plate", {{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  const CorpusShape left = Polygon("left", {{20, 20}, {40, 20}, {40, 40}, {20, 40}});
  const CorpusShape right = Polygon("right", {{44, 20}, {64, 20}, {64, 40}, {44, 40}});
  // Two diameters, by two starts, by both orders give eight cases, named like
  // collinear_offsets_d6_from1 and collinear_offsets_d6_from1_reordered. Drawn from element 1, the
  // right island's loop begins at (64, 20).
  for (double diameter : {6.0, 10.0}) {
    for (size_t first : {0, 1}) {
      AddBothOrders(cases, {"collinear_offsets_d" + std::to_string(static_cast<int>(diameter)) +
                                "_from" + std::to_string(first),
                            plate,
                            {left, DrawnFrom(right, first, "right")},
                            DiameterValues(diameter)});
    }
  }
  // A square island and one with corners of R4: the links between the passes around them must
  // go round the islands.
  const CorpusShape outer = Polygon("outer", {{0, 0}, {120, 0}, {120, 80}, {0, 80}});
  const CorpusShape square = Polygon("square", {{20, 15}, {40, 15}, {40, 35}, {20, 35}});
  const CorpusShape rounded = {
      "rounded",
      {L(74, 45, 86, 45), A(86, 45, 90, 49, 86, 49), L(90, 49, 90, 61), A(90, 61, 86, 65, 86, 61),
       L(86, 65, 74, 65), A(74, 65, 70, 61, 74, 61), L(70, 61, 70, 49), A(70, 49, 74, 45, 74, 49)}};
  // Elements 0 and 2 of the rounded island are straight sides, while element 5 is the arc of its
  // top-left corner. The loop therefore starts on a line in two cases and on an arc in one.
  for (size_t first : {0, 2, 5}) {
    AddBothOrders(cases, {"rounded_island_from" + std::to_string(first),
                          outer,
                          {square, DrawnFrom(rounded, first, "rounded")},
                          DiameterValues(6)});
  }
  // Four islands 2 apart round a space of 20 x 16: their offsets merge into one outline round a
  // pocket of its own, which the cutter of 6 reaches.
  AddBothOrders(cases, {"enclosed_by_islands",
                        Polygon("plate", {{0, 0}, {150, 0}, {150, 100}, {0, 100}}),
                        {Polygon("left", {{30, 30}, {50, 30}, {50, 70}, {30, 70}}),
                         Polygon("bottom", {{52, 24}, {68, 24}, {68, 42}, {52, 42}}),
                         Polygon("right", {{70, 30}, {90, 30}, {90, 70}, {70, 70}}),
                         Polygon("top", {{52, 58}, {68, 58}, {68, 76}, {52, 76}})},
                        DiameterValues(6)});
  // With the eight collinear cases, six rounded ones and two enclosed ones, the list holds 16
  // cases. Each case is followed by its reordered twin.
  return cases;
}

namespace {

struct Bounds {
  double Left, Bottom, Right, Top;

  bool Near(const Bounds& b, double gap) const {
    // True when the boxes overlap after one is widened by gap on every side. Boxes exactly gap
    // apart count as apart. For boxes from x = 0 to 10 and from 10.5 to 20 that overlap in y, with
    // gap 0.5, the test 10.5 < 10 + 0.5 fails, so they are not near.
    return Left < b.Right + gap && b.Left < Right + gap && Bottom < b.Top + gap &&
           b.Bottom < Top + gap;
  }
};

// An island of the given kind (0 square, 1 circle, 2 rounded square) of size d at (x, y).
CorpusShape IslandAt(int kind, double x, double y, double d, const std::string& name) {
  // Any kind other than 0 and 1 gives a square whose corners are rounded by 3. Taking d / 2 as the
  // circle's radius makes all three kinds fill the box from (x, y) to (x + d, y + d).
  if (kind == 1) {
    return Circle(name, x + d / 2, y + d / 2, d / 2);
  }
  if (kind == 0) {
    return Polygon(name, {{x, y}, {x + d, y}, {x + d, y + d}, {x, y + d}});
  }
  const double r = 3;
  const double u = x + d;
  const double v = y + d;
  return {name,
          {L(x + r, y, u - r, y), A(u - r, y, u, y + r, u - r, y + r), L(u, y + r, u, v - r),
           A(u, v - r, u - r, v, u - r, v - r), L(u - r, v, x + r, v),
           A(x + r, v, x, v - r, x + r, v - r), L(x, v - r, x, y + r),
           A(x, y + r, x + r, y, x + r, y + r)}};
}

}  // namespace

IslandCorpusCase RandomIslands(unsigned seed) {
  // The draws below come in a fixed order, so a seed reproduces its case. Adding, removing or
  // reordering any draw changes the islands that every seed yields.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  IslandCorpusCase c{"random_islands" + std::to_string(seed),
                     Polygon("plate", {{0, 0}, {150, 0}, {150, 100}, {0, 100}}),
                     {},
                     DiameterValues(unit(random) < 0.5 ? 6 : 10)};
  std::vector<Bounds> placed;
  // Three to five islands, set by the seed. Seed 7 asks for 3 + 1 = 4.
  const int count = 3 + static_cast<int>(seed % 3);
  // A try is dropped when its box lies within 2 of the plate's edge or too near a box already
  // placed. After 200 tries the case may hold fewer islands than count.
  for (int tries = 0; static_cast<int>(placed.size()) < count && tries < 200; ++tries) {
    // Every try draws a size from 10 to 25 and a position with x from 20 to 120 and y from 20 to
    // 70. Only the first island keeps that position, but later tries still use up these draws.
    const double d = 10 + 15 * unit(random);
    double x = 20 + 100 * unit(random);
    double y = 20 + 50 * unit(random);
    if (!placed.empty()) {
      // Beside an island placed before, 0.5 to 12 apart.
      const Bounds& b = placed[random() % placed.size()];
      const double gap = 0.5 + 11.5 * unit(random);
      const bool sideways = unit(random) < 0.5;
      // Sideways puts the new box gap to the right of b, with its bottom within half of b's height
      // of b's bottom. Otherwise the box goes gap above b, with its left within half of b's width
      // of b's left. For b from (30, 30) to (50, 50), gap 2 and sideways, x is 52 and y lies from
      // 20 to 40.
      x = sideways ? b.Right + gap : b.Left + (b.Right - b.Left) * (unit(random) - 0.5);
      y = sideways ? b.Bottom + (b.Top - b.Bottom) * (unit(random) - 0.5) : b.Top + gap;
    }
    const Bounds here{x, y, x + d, y + d};
    // The plate spans 150 by 100, and every island keeps more than 2 from its walls.
    bool free = here.Left > 2 && here.Bottom > 2 && here.Right < 148 && here.Top < 98;
    for (const Bounds& b : placed) {
      // The new box must be at least 0.5 from every placed box along x or along y, not only from
      // the neighbour b.
      free = free && !here.Near(b, 0.5);
    }
    if (free) {
      placed.push_back(here);
      // The kind is drawn only when a try succeeds, so a rejected try uses fewer draws. Names
      // count the islands kept: island1, island2, and so on.
      c.Islands.push_back(IslandAt(static_cast<int>(random() % 3), x, y, d,
                                   "island" + std::to_string(placed.size())));
    }
  }
  return c;
}

std::vector<IslandCorpusCase> ZigzagIslandCorpus() {
  std::vector<std::pair<double, double>> turned;
  // The corners lie at 30, 120, 210 and 300 degrees on a circle of radius 15 about (65, 35). They
  // form a square turned by 30 degrees, with sides of about 21.2.
  for (int k = 0; k < 4; ++k) {
    const double a = (30 + 90 * k) * 3.141592653589793 / 180;
    turned.push_back({65 + 15 * std::cos(a), 35 + 15 * std::sin(a)});
  }
  // The island cases come first and the extra case last. Like the cases of IslandCorpus, the extra
  // case names no PocketValues.
  std::vector<IslandCorpusCase> cases = IslandCorpus();
  cases.push_back({"square_with_turned_island",
                   Polygon("outer", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
                   {Circle("round", 30, 65, 12), Polygon("turned", turned)}});
  return cases;
}

std::vector<CorpusShape> ArcWithoutRadiusCorpus() {
  std::vector<CorpusShape> corpus;
  for (double step : {0.01, -0.01}) {
    // The arc's centre is its start; the wall after it falls by a thousandth.
    const double end = step - 0.001;
    corpus.push_back({step > 0 ? "arc_without_radius_up" : "arc_without_radius_down",
                      {L(0, 0, 50, 0), A(50, 0, 50.2, step, 50, 0), L(50.2, step, 100, end),
                       L(100, end, 100, 60), L(100, 60, 0, 60), L(0, 60, 0, 0)}});
  }
  return corpus;
}

namespace {

// An L corridor of width w along two sides of an 80 x 80 square.
CorpusShape LCorridor(const std::string& name, double w) {
  // The corridor runs w high along the square's bottom and w wide up its left side, and the two
  // legs share the w by w corner. WithCutter sets only the cutter of 16, so the allowance stays as
  // the Polygon shape had it.
  return WithCutter(Polygon(name, {{0, 0}, {80, 0}, {80, w}, {w, w}, {w, 80}, {0, 80}}), 16);
}

}  // namespace

std::vector<CorpusShape> CorridorCorpus() {
  std::vector<CorpusShape> corpus;
  // Each width gives three shapes, so together with the rooms below the corpus holds seven.
  for (double width : {16.0, 16.5}) {
    // The comparison is exact, so only 16.0 gets the name the_cutter.
    const std::string name = width == 16 ? "the_cutter" : "the_cutter_and_allowance";
    const double w = width;
    corpus.push_back(LCorridor("l_corridor_as_wide_as_" + name, w));
    // Narrower by a hair, where the offsets of its walls cross: no pass runs along it.
    corpus.push_back(LCorridor("l_corridor_a_hair_narrower_than_" + name, w - 3e-8));
    // A 40 by 40 room at the origin and a 60 by 40 room from (60, 80) to (120, 120). An L corridor
    // of width w joins them: it runs along y = 0 from x = 40 and then up the wall x = 96 to y =
    // 80.
    corpus.push_back(
        WithCutter(Polygon("rooms_joined_by_a_corridor_as_wide_as_" + name, {{0, 0},
                                                                             {96, 0},
                                                                             {96, 80},
                                                                             {120, 80},
                                                                             {120, 120},
                                                                             {60, 120},
                                                                             {60, 80},
                                                                             {96 - w, 80},
                                                                             {96 - w, w},
                                                                             {40, w},
                                                                             {40, 40},
                                                                             {0, 40}}),
                   16));
  }
  // With the allowance of 0.2 a zigzag's upright lines from the right meet the finishing ring's
  // arc about the corridor's corner (290, 106.5) where it turns, and a link runs 2.7e-7 round it.
  const std::vector<std::pair<double, double>> corners = {
      {276, 103}, {290, 103}, {290, 106.5}, {310, 106.5}, {310, 103}, {326, 103},
      {326, 117}, {310, 117}, {310, 113.5}, {290, 113.5}, {290, 117}, {276, 117}};
  // The corridor runs from x = 290 to 310 and is 7 high (y = 106.5 to 113.5). It joins rooms of 14
  // by 14 and 16 by 14. WithCutter does not set the allowance, so the allowance is set on the next
  // line.
  CorpusShape rooms = WithCutter(Polygon("rooms_joined_by_a_corridor_7_wide", corners), 6);
  rooms.Allowance = 0.2;
  corpus.push_back(rooms);
  return corpus;
}

CorpusShape HubWithCorridor(double width, double degrees) {
  const double a = degrees * 3.141592653589793 / 180;
  const double ux = std::cos(a);
  const double uy = std::sin(a);
  // The point `across` to the left of the corridor's middle line and `along` it.
  auto at = [&](double across, double along) {
    // across is measured along the left normal (-uy, ux) of the direction (ux, uy). At 90 degrees,
    // at(a, b) is about (-a, b), so the wall at across w lies at negative x.
    return std::pair{along * ux - across * uy, along * uy + across * ux};
  };
  // How far along a wall of the corridor meets the hub's top side.
  auto top = [&](double across) { return (20 - across * ux) / uy; };
  const double w = width / 2;
  // Both walls reach at least 25 beyond the point where the later one meets the hub's top side.
  // The corridor then opens into a head 26 across and 26 deep.
  const double end = std::max(top(w), top(-w)) + 25;
  // Width 10 at 90 degrees gives the hub square from -20 to 20. The corridor runs from y = 20 to
  // about 45 between x = -5 and 5, then a head runs from x = -13 to 13 up to about y = 71. The
  // name is hub_with_a_corridor_10_wide_at_90_degrees.
  return Polygon(FormatText("hub_with_a_corridor_%g_wide_at_%g_degrees", width, degrees),
                 {{-20, -20},
                  {20, -20},
                  {20, 20},
                  at(-w, top(-w)),
                  at(-w, end),
                  at(-13, end),
                  at(-13, end + 26),
                  at(13, end + 26),
                  at(13, end),
                  at(w, end),
                  at(w, top(w)),
                  {-20, 20}});
}

std::vector<IslandCorpusCase> NearWallIslandCorpus() {
  // The L pocket's inner corner is at (40, 40). The circle of radius 8 about (31.5, 70) reaches x
  // = 39.5, which is 0.5 from the wall x = 40.
  const CorpusShape lShape =
      Polygon("l_pocket", {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
  // The island sits under the strip's top wall, y = 0. The other walls lie 40 or more from the
  // island's edge.
  const CorpusShape strip = Polygon("strip", {{-50, -50}, {50, -50}, {50, 0}, {-50, 0}});
  const CorpusShape plate = Polygon("plate", {{0, 0}, {120, 0}, {120, 80}, {0, 80}});
  // A cutter of 8 without allowance: the offset of an island of radius 2 whose centre lies 10
  // below the wall touches the wall's.
  PocketValues touching = DiameterValues(8);
  // With allowance 0 and a cutter radius of 4, the wall's offset lies at y = -4. The island's
  // offset reaches -10 + 2 + 4 = -4, so the two meet exactly.
  touching.Allowance = 0;
  // The diamond's bottom corner sits on the wall y = 0. The circle of radius 10 about y = 10
  // touches that wall. The first square keeps 10 from the wall, one cutter of 10, while the second
  // square stands on it.
  std::vector<IslandCorpusCase> cases = {
      {"round_island_half_a_millimetre_from_the_wall_d10",
       lShape,
       {Circle("island", 31.5, 70, 8)},
       DiameterValues(10)},
      {"round_island_half_a_millimetre_from_the_wall_d6",
       lShape,
       {Circle("island", 31.5, 70, 8)},
       DiameterValues(6)},
      {"diamond_with_a_corner_on_the_wall",
       plate,
       {Polygon("diamond", {{60, 0}, {70, 15}, {60, 30}, {50, 15}})},
       DiameterValues(6)},
      {"round_island_touching_the_wall", plate, {Circle("island", 60, 10, 10)}, DiameterValues(6)},
      {"square_island_a_cutter_width_from_the_wall",
       plate,
       {Polygon("square", {{40, 10}, {60, 10}, {60, 30}, {40, 30}})},
       DiameterValues(10)},
      {"square_island_on_the_wall",
       plate,
       {Polygon("square", {{40, 0}, {60, 0}, {60, 20}, {40, 20}})},
       DiameterValues(6)},
  };
  // shift moves the island up. A shift of 1e-4 makes the island's offset reach 1e-4 past the
  // wall's offset; -1e-4 leaves a gap of 1e-4 between them.
  for (const auto& [shift, name] :
       {std::pair<double, const char*>{0, "exactly"}, {1e-4, "nearer"}, {-1e-4, "farther"}}) {
    cases.push_back({std::string("island_offset_touching_the_walls_") + name,
                     strip,
                     {Circle("island", 0, -10 + shift, 2)},
                     touching});
  }
  return cases;
}

std::vector<IslandCorpusCase> TouchingRingsCorpus() {
  const CorpusShape plate = Polygon("plate", {{0, 0}, {100, 0}, {100, 90}, {0, 90}});
  std::vector<IslandCorpusCase> cases;
  // The left circle ends at x = 40 and the right one begins at 40 + gap, so gap is the space
  // between them. A gap of 6 equals the cutter of 6, 6.5 equals the cutter plus twice
  // DiameterValues' allowance of 0.25, and 6.25 lies halfway.
  for (const auto& [gap, name] : {std::pair<double, const char*>{6, "finishing_passes_touch"},
                                  {6.25, "passes_between"},
                                  {6.5, "last_passes_touch"}}) {
    cases.push_back({std::string("round_islands_whose_") + name,
                     plate,
                     {Circle("left", 30, 45, 10), Circle("right", 50 + gap, 45, 10)},
                     DiameterValues(6)});
  }
  return cases;
}

std::vector<IslandCorpusCase> CrossingIslandCorpus() {
  const CorpusShape plate = Polygon("plate", {{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  const CorpusShape lShape =
      Polygon("l_pocket", {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
  // Every island reaches outside the outer shape. The square spans the wall x = 100, and so does
  // the circle of radius 15 about (100, 30). The corner square covers the origin. The band runs
  // from y = -10 to 70 across both the bottom and top walls, splitting the plate in two. The last
  // circle sits on the L's inner corner at (40, 40).
  return {
      {"square_across_a_wall",
       plate,
       {Polygon("square", {{90, 20}, {110, 20}, {110, 40}, {90, 40}})},
       DiameterValues(6)},
      {"circle_across_a_wall", plate, {Circle("round", 100, 30, 15)}, DiameterValues(6)},
      {"square_across_a_corner",
       plate,
       {Polygon("square", {{-10, -10}, {20, -10}, {20, 20}, {-10, 20}})},
       DiameterValues(10)},
      {"band_across_two_walls",
       plate,
       {Polygon("band", {{40, -10}, {60, -10}, {60, 70}, {40, 70}})},
       DiameterValues(6)},
      {"circle_across_an_inner_corner", lShape, {Circle("round", 40, 40, 12)}, DiameterValues(6)},
  };
}

IslandCorpusCase StripClosedByIslands(double diameter) {
  // The bottom island covers the plate's right half up to y = 50, leaving a strip one diameter
  // high above it. The top island, 10 wide at x = 70, comes down from above the top wall to y =
  // 51. For a diameter of 6, the strip spans y = 50 to 56 and the gap under the top island is 1.
  const double top = 50 + diameter;
  return {FormatText("strip_of_%g_closed_by_islands", diameter),
          Polygon("plate", {{0, 0}, {100, 0}, {100, top}, {0, top}}),
          {Polygon("bottom", {{50, -10}, {100, -10}, {100, 50}, {50, 50}}),
           Polygon("top", {{70, 51}, {80, 51}, {80, top + 10}, {70, top + 10}})},
          DiameterValues(diameter)};
}

IslandCorpusCase CircleWithARectangleAcrossItsEdge() {
  // The allowance of 0.2 is four times the cutter of 0.05. The rectangle's corner (54, -42) lies
  // about 68.4 from the centre, inside the circle of 91.6, while its side x = 100 lies outside it.
  PocketValues v = DiameterValues(0.05);
  v.Allowance = 0.2;
  return {"circle_with_a_rectangle_across_its_edge",
          Circle("circle", 0, 0, 91.6),
          {Polygon("rectangle", {{54, -100}, {100, -100}, {100, -42}, {54, -42}})},
          v};
}

namespace {

// The arc of radius r from (x0, y0) to (x1, y1), counter-clockwise about a centre left of the
// chord: it bulges to the right of the way from the first end to the second.
CorpusElement BulgingRight(double x0, double y0, double x1, double y1, double r) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // The centre lies on the chord's perpendicular bisector, at sqrt(r^2 - length^2 / 4) from the
  // chord's middle. r must be at least half the chord for this root to be real.
  const double toCentre = std::sqrt(r * r - length * length / 4);
  // (-(y1 - y0), x1 - x0) / length is the chord's left normal. From (-35, -20) to (35, -20) with r
  // 120, the length is 70, toCentre is about 114.8 and the centre is about (0, 94.8), so the arc
  // passes below the chord.
  const double cx = (x0 + x1) / 2 - (y1 - y0) / length * toCentre;
  const double cy = (y0 + y1) / 2 + (x1 - x0) / length * toCentre;
  return A(x0, y0, x1, y1, cx, cy);
}

}  // namespace

IslandCorpusCase CircleWithATriangleAndACircleOverIt() {
  // The triangle's corners run counter-clockwise, so each side from BulgingRight bulges outward.
  // The circle of radius 28 about (-15, -20) covers the corner (-35, -20), which is 20 from its
  // centre.
  PocketValues v = DiameterValues(8.55);
  v.Allowance = 1.9;
  return {"circle_with_a_triangle_and_a_circle_over_it",
          Circle("circle", 0, 0, 92.4),
          {{"triangle",
            {BulgingRight(0, 40, -35, -20, 120), BulgingRight(-35, -20, 35, -20, 120),
             BulgingRight(35, -20, 0, 40, 120)}},
           Circle("round", -15, -20, 28)},
          v};
}

namespace {

// An island w wide with round ends whose centres lie `ends` apart, centred at (cx, cy) along x.
CorpusShape Obround(const std::string& name, double cx, double cy, double ends, double w) {
  const double r = w / 2;
  // The straight sides run between the end centres x0 and x1, so the island is ends + w long
  // overall. The right arc turns counter-clockwise from bottom to top and the left arc from top to
  // bottom.
  const double x0 = cx - ends / 2;
  const double x1 = cx + ends / 2;
  return {name,
          {L(x0, cy - r, x1, cy - r), A(x1, cy - r, x1, cy + r, x1, cy), L(x1, cy + r, x0, cy + r),
           A(x0, cy + r, x0, cy - r, x0, cy)}};
}

// Two rooms of side `room` joined in the middle by a corridor of the given length and width.
CorpusShape RoomsAndCorridor(double room, double length, double width) {
  // The corridor is centred on the rooms' height. For room 6.4, length 18 and width 3.2, low is
  // 1.6, high is 4.8 and the second room starts at right = 24.4.
  const double low = (room - width) / 2;
  const double high = low + width;
  const double right = room + length;
  return Polygon("rooms", {{0, 0},
                           {room, 0},
                           {room, low},
                           {right, low},
                           {right, 0},
                           {right + room, 0},
                           {right + room, room},
                           {right, room},
                           {right, high},
                           {room, high},
                           {room, room},
                           {0, room}});
}

CorpusShape Rectangle(const std::string& name, double x0, double y0, double x1, double y1) {
  return Polygon(name, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

}  // namespace

IslandCorpusCase ObroundIslandsOneAboveTheOther() {
  // The lower obround's bottom lies at 7.9399, a hair under the cutter of 7.94 from the box's
  // bottom wall. The upper obround's centre at 30.8799 leaves 7.94 between the two islands. The
  // upper one's ends are 43.999999 apart against the lower one's 44.
  const double lower = 7.9399 + 5;
  return {"obround_islands_one_above_the_other",
          Rectangle("box", 0, 0, 150, 100),
          {Obround("lower", 100, lower, 44, 10),
           Obround("upper", 100, lower + 10 + 7.94, 43.999999, 10)},
          DialogValues(7.94)};
}

// The corridor is 3.2 wide, as wide as the cutter, and spans y = 1.6 to 4.8. The circle of radius
// 8.4 about (8, 11) dips to y = 2.6 into the corridor. Its left edge, at x = -0.4, crosses the
// first room's wall x = 0.
IslandCorpusCase RoomsWithAnIslandAcrossTheCorridor() {
  PocketValues v = DialogValues(3.2);
  v.Allowance = 0.2;
  return {"rooms_with_an_island_across_the_corridor",
          RoomsAndCorridor(6.4, 18, 3.2),
          {Circle("round", 8, 11, 8.4)},
          v};
}

// The corridor spans y = 27.725 to 32.275 between x = 60 and 80. The rectangle covers it from y =
// 31 upward between x = 65 and 75. That leaves 3.275 below the rectangle, less than the cutter of
// 4.55.
IslandCorpusCase CorridorWithARectangleAcrossIt() {
  return {"corridor_with_a_rectangle_across_it",
          RoomsAndCorridor(60, 20, 4.55),
          {Rectangle("rectangle", 65, 31, 75, 45)},
          DialogValues(4.55)};
}

// The step is 0.0025, a twentieth of the cutter. The over rectangle crosses both the left and
// right rectangles, and the circle of radius 23.5 about (-8.3, -9.8) covers part of the left one.
IslandCorpusCase CircleWithFourOverlappingIslands() {
  PocketValues v = DialogValues(0.05);
  v.Step = 0.0025;
  v.MaximumCount = 1;
  return {"circle_with_four_overlapping_islands",
          Circle("circle", 0, 0, 84.7),
          {Rectangle("left", -24.7, -16.4, 13.2, 23.7), Rectangle("right", 15, -25.2, 50, 9.5),
           Circle("round", -8.3, -9.8, 23.5), Rectangle("over", -38.5, 1.4, 36.3, 11.4)},
          v};
}

// Plate and square are turned together about the origin. The square's bottom therefore keeps its
// distance of 12.5999 from the plate's bottom wall, a hair under the cutter of 12.6.
IslandCorpusCase TurnedPlateWithASquareNearAWall() {
  return {"turned_plate_with_a_square_near_a_wall",
          Turned(Rectangle("plate", 0, 0, 228, 178), 30),
          {Turned(Rectangle("square", 40, 12.5999, 65.2, 37.7999), 30)},
          DialogValues(12.6)};
}

PocketValues CutterValues(int turn, int side, int direction) {
  PocketValues v;
  v.Diameter = 10;
  v.Allowance = 0.2;
  v.Step = 4;
  v.Turn = turn;
  v.Side = side;
  v.MaximumCount = 60;
  v.GainR = 0.5;
  v.PathDirection = direction;
  return v;
}

PocketValues ShapeValues(const CorpusShape& shape, int turn, int side, int direction) {
  PocketValues v = CutterValues(turn, side, direction);
  // A shape whose Diameter is not above zero keeps the cutter of 10, allowance 0.2 and step 4 from
  // CutterValues. Either way, Turn, Side and PathDirection come from the caller.
  if (shape.Diameter > 0) {
    v.Diameter = shape.Diameter;
    v.Allowance = shape.Allowance;
    v.Step = shape.Diameter / 2;
  }
  return v;
}

CorpusShape RandomShape(unsigned seed, int n) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> radius(30, 80);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<std::pair<double, double>> corners;
  for (int i = 0; i < n; ++i) {
    // Corner i sits at angle (i + j) / n of a full turn, with j from -0.3 to 0.3. Successive
    // angles therefore rise by more than 0.4 / n turns, so the corners go counter-clockwise round
    // the origin at distances from 30 to 80.
    const double a = 2 * 3.141592653589793 * (i + 0.6 * unit(random) - 0.3) / n;
    const double r = radius(random);
    corners.push_back({r * std::cos(a), r * std::sin(a)});
  }
  CorpusShape shape{"random" + std::to_string(seed), {}};
  for (int i = 0; i < n; ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % n];
    // About seven edges in ten become lines. The offset below is drawn only for arcs, so the
    // number of draws depends on the earlier ones.
    if (unit(random) >= 0.3) {
      shape.Elements.push_back(L(a.first, a.second, b.first, b.second));
      continue;
    }
    // The centre on the perpendicular bisector, up to one side length off the middle.
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double length = std::hypot(dx, dy);
    // off lies from -length to length, so the centre is at most one side length from the chord's
    // middle. A positive off puts the centre left of the way from a to b and makes a
    // counter-clockwise arc that bulges outward. A negative off puts the centre to the right and
    // makes a clockwise arc that bulges inward.
    const double off = (2 * unit(random) - 1) * length;
    shape.Elements.push_back(A(a.first, a.second, b.first, b.second,
                               (a.first + b.first) / 2 - dy / length * off,
                               (a.second + b.second) / 2 + dx / length * off, off > 0));
  }
  return shape;
}

IEdgeRoot AddContour(TCal& cal, const CorpusShape& shape, int start, bool forward) {
  const int n = static_cast<int>(shape.Elements.size());
  std::vector<IEdgeIndex> entities;
  // All elements are added first, in listed order, so their entity numbers and names do not depend
  // on start or direction. The n passed in is the number of lines and circles already in cal.
  for (int i = 0; i < n; ++i) {
    entities.push_back(AddEntity(cal, shape.Elements[i], cal.Lines.Count + cal.Circles.Count));
  }
  IEdgeRoot root;
  for (int k = 0; k < n; ++k) {
    // Going backward, the index counts down and wraps. Adding n keeps it non-negative, since in
    // C++ the % of a negative int is negative. For n = 4 and start 1, forward visits 1, 2, 3, 0
    // and backward visits 1, 0, 3, 2.
    const int i = forward ? (start + k) % n : ((start - k) % n + n) % n;
    const CorpusElement& e = shape.Elements[i];
    IEdgeIndex entity = entities[i];
    if (!forward) {
      // Running an element backward flips its flag, so a clockwise arc stored with flag 1 gets
      // flag 0.
      entity.Reversed = 1 - entity.Reversed;
    }
    // Each link gets the point where travel enters the element: its start when going forward, its
    // end when going backward.
    root.Append(forward ? Pt(e.X0, e.Y0) : Pt(e.X1, e.Y1), entity);
  }
  root.Closed = 1;
  return root;
}

IEdgeRoots AddCaseLoops(TCal& cal, const IslandCorpusCase& c, int start, bool forward) {
  IEdgeRoots roots;
  // The outer loop comes first, then each island in the case's order, run opposite to the outer.
  // start is taken modulo each island's size, so start 5 on a four-element island begins at
  // element 1.
  roots.Roots.Add(AddContour(cal, c.Outer, start, forward));
  for (const CorpusShape& island : c.Islands) {
    roots.Roots.Add(AddContour(cal, island, start % island.Elements.size(), !forward));
  }
  return roots;
}

TrimLines ShapeLoop(const CorpusShape& shape) {
  TrimLines loop;
  for (const CorpusElement& e : shape.Elements) {
    if (e.Arc) {
      // Elements keep their listed order. A whole circle stays an ArcElement with equal ends,
      // whereas AddEntity adds it as a circle. The last argument is 3 for counter-clockwise arcs
      // and 2 for clockwise ones.
      loop.Lines.Add(ArcElement(e.X0, e.Y0, e.X1, e.Y1, e.Cx, e.Cy, Radius(e), e.Ccw ? 3 : 2));
    } else {
      loop.Lines.Add(Straight(e.X0, e.Y0, e.X1, e.Y1));
    }
  }
  return loop;
}

namespace {

// The planned pocket's path written into pocket; every pocket the checks build enters the work
// before its cuts and leaves it before its rapid moves.
bool WrittenPocket(const PocketPlan& plan, const PocketValues& values, TPlot& pocket) {
  if (WritePocket(plan, values, pocket) != PocketRefusal::None) {
    // A refusal from WritePocket returns false before the path is checked.
    return false;
  }
  // EXPECT_EQ records a failure and carries on, so the pocket still counts as written when the
  // check fails. The check passes only when DepthOrderFault returns an empty string.
  EXPECT_EQ(DepthOrderFault(pocket.Path.Lines), "");
  return true;
}

}  // namespace

bool ShapePocketPath(const CorpusShape& shape, int start, bool forward, PocketKind kind,
                     const PocketValues& values, TPlot& pocket, std::vector<TrimLines>* fine) {
  TCal cal;
  // pass holds a pointer to the local cal, and both are used only within this call.
  const IEdgeRoot root = AddContour(cal, shape, start, forward);
  TPocketPass pass;
  pass.Cal = &cal;
  PocketPlan plan;
  if (PlanContourPocket(pass, root, kind, values, plan) != PocketRefusal::None) {
    return false;
  }
  if (fine != nullptr) {
    // The first FinishCount entries of plan.Passes are copied, and assign replaces whatever fine
    // held before.
    fine->assign(plan.Passes.Data, plan.Passes.Data + plan.FinishCount);
  }
  return WrittenPocket(plan, values, pocket);
}

bool CasePocketPath(const IslandCorpusCase& c, PocketKind kind, const PocketValues& values,
                    TPlot& pocket, std::vector<TrimLines>* fine, PocketBounds* bounds) {
  TCal cal;
  TPocketPass pass;
  pass.Cal = &cal;
  PocketPlan plan;
  // Cases are always looped from element 0 with the outer shape forward, so every island runs
  // backward.
  if (PlanPocket(pass, AddCaseLoops(cal, c, 0, true), kind, values, plan) != PocketRefusal::None) {
    return false;
  }
  if (fine != nullptr) {
    fine->assign(plan.Passes.Data, plan.Passes.Data + plan.FinishCount);
  }
  if (bounds != nullptr) {
    *bounds = {plan.Region, values.Diameter / 2, values.Side};
  }
  return WrittenPocket(plan, values, pocket);
}

namespace {

// The shape moved by (dx, dy).
CorpusShape Moved(CorpusShape shape, double dx, double dy) {
  for (CorpusElement& e : shape.Elements) {
    // Ends and centre shift together, so each radius and turning direction is kept.
    for (double* x : {&e.X0, &e.X1, &e.Cx}) {
      *x += dx;
    }
    for (double* y : {&e.Y0, &e.Y1, &e.Cy}) {
      *y += dy;
    }
  }
  return shape;
}

// A square of side s about (cx, cy) with corners rounded by r, turned by degrees about its centre.
CorpusShape RoundedSquare(const std::string& name, double cx, double cy, double s, double r,
                          double degrees) {
  // The square is built about the origin and turned there before the move, so the turn is about
  // its own centre. u is where each straight side ends: for s 12.32 and r 1.76, h is 6.16 and u is
  // 4.4.
  const double h = s / 2;
  const double u = h - r;
  return Moved(Turned({name,
                       {L(-u, -h, u, -h), A(u, -h, h, -u, u, -u), L(h, -u, h, u),
                        A(h, u, u, h, u, u), L(u, h, -u, h), A(-u, h, -h, u, -u, u),
                        L(-h, u, -h, -u), A(-h, -u, -u, -h, -u, -u)}},
                      degrees),
               cx, cy);
}

// A slot of width w with round ends from x0 to x1 along y.
CorpusShape RoundEndedSlot(const std::string& name, double x0, double x1, double y, double w) {
  const double r = w / 2;
  // x0 and x1 are the tips of the round ends, so the straight sides run from x0 + r to x1 - r. A
  // slot 0.8 wide from 20 to 37.6 has sides from 20.4 to 37.2.
  return {name,
          {L(x0 + r, y - r, x1 - r, y - r), A(x1 - r, y - r, x1 - r, y + r, x1 - r, y),
           L(x1 - r, y + r, x0 + r, y + r), A(x0 + r, y + r, x0 + r, y - r, x0 + r, y)}};
}

}  // namespace

PocketValues DialogValues(double diameter) {
  // Starts from CutterValues with its default arguments, so the allowance stays 0.2 and GainR
  // stays 0.5. Only the cutter and a step of half of it change.
  PocketValues v = CutterValues();
  v.Diameter = diameter;
  v.Step = diameter / 2;
  return v;
}

IslandCorpusCase MovedCase(const IslandCorpusCase& c, double dx, double dy) {
  // The name and the values are copied unchanged; only the outer shape and every island move.
  IslandCorpusCase moved = c;
  moved.Outer = Moved(c.Outer, dx, dy);
  for (CorpusShape& island : moved.Islands) {
    island = Moved(island, dx, dy);
  }
  return moved;
}

IslandCorpusCase MovedIsland(const ContactCase& c, double gap) {
  IslandCorpusCase moved = c.Case;
  // Only the island at index c.Moved shifts, by gap along (TowardX, TowardY). c.Moved must index
  // an existing island.
  CorpusShape& island = moved.Islands[c.Moved];
  island = Moved(island, gap * c.TowardX, gap * c.TowardY);
  return moved;
}

std::vector<ContactCase> ExactContactCorpus() {
  // The slot's round end faces the rounded corner of the square turned by 45 degrees 6.5 apart,
  // where the "last" passes of a cutter of 6 and an allowance of 0.25 touch.
  const double apex = (6.16 - 1.76) * std::sqrt(2.0) + 1.76;
  // Each entry holds a case, the index of the island that MovedIsland shifts and its direction:
  // island 0 toward +x or island 1 toward -x. Gaps equal the cutter: the first circle's right
  // side, at -68.65, lies 18.65 from the wall x = -50. Square pairs whose last passes meet lie the
  // cutter plus 0.4, twice the allowance of 0.2, apart: 20.0298 for 19.6298 and 16.843 for 16.443.
  return {
      {{"round_island_a_cutter_from_the_wall",
        Polygon(
            "plate",
            {{-330.4259, -50.0009}, {-50.0, -50.0009}, {-50.0, 221.2241}, {-330.4259, 221.2241}}),
        {Circle("island", -89.63125, 100.0, 20.98125)},
        DialogValues(18.65)},
       0,
       1,
       0},
      {{"squares_a_cutter_apart_half_a_cutter_from_the_walls",
        Polygon("plate", {{0, 0}, {232.55, 0}, {232.55, 289.75}, {0, 289.75}}),
        {Polygon("left", {{7.35, 7.35}, {37.35, 7.35}, {37.35, 37.35}, {7.35, 37.35}}),
         Polygon("right", {{52.05, 7.35}, {82.05, 7.35}, {82.05, 37.35}, {52.05, 37.35}})},
        DialogValues(14.7)},
       1,
       -1,
       0},
      {{"round_island_a_cutter_from_both_long_walls",
        Polygon(
            "plate",
            {{-109.0644, -72.4111}, {-49.5814, -72.4111}, {-49.5814, 72.942}, {-109.0644, 72.942}}),
        {Circle("island", -79.3229, -23.7618, 10.1117)},
        DialogValues(19.6298)},
       0,
       1,
       0},
      {{"round_island_a_cutter_from_both_walls_of_a_strip",
        Polygon("plate",
                {{-12.3456, 40.0071}, {8.5544, 40.0071}, {8.5544, 168.6071}, {-12.3456, 168.6071}}),
        {Circle("island", -1.8956, 104.3071, 3.85)},
        DialogValues(6.6)},
       0,
       1,
       0},
      {{"squares_whose_last_passes_run_along_each_other",
        Polygon(
            "plate",
            {{-109.0644, -72.4111}, {40.7029, -72.4111}, {40.7029, 72.942}, {-109.0644, 72.942}}),
        {Polygon("left", {{-71.6226, -33.8735},
                          {-51.3992, -33.8735},
                          {-51.3992, -13.6501},
                          {-71.6226, -13.6501}}),
         Polygon("right", {{-31.3694, -33.8735},
                           {-11.146, -33.8735},
                           {-11.146, -13.6501},
                           {-31.3694, -13.6501}})},
        DialogValues(19.6298)},
       1,
       -1,
       0},
      {{"slot_end_facing_a_turned_corner",
        Polygon("plate", {{0, 0}, {100, 0}, {100, 70}, {0, 70}}),
        {RoundEndedSlot("slot", 20, 37.6, 35, 0.8),
         RoundedSquare("square", 37.6 + 6.5 + apex, 35, 12.32, 1.76, 45)},
        DiameterValues(6)},
       1,
       -1,
       0},
      {{"round_islands_a_cutter_apart",
        Polygon("plate", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
        {Circle("left", 30, 50, 10), Circle("right", 56, 50, 10)},
        DialogValues(6)},
       1,
       -1,
       0},
      {{"squares_at_a_wall_whose_last_passes_overlap_by_a_hair",
        Polygon("plate", {{140.5178, -130.3789},
                          {330.1828, -130.3789},
                          {330.1828, 52.8685},
                          {140.5178, 52.8685}}),
        {Polygon("left", {{148.7393, -122.1574},
                          {188.2445, -122.1574},
                          {188.2445, -82.6522},
                          {148.7393, -82.6522}}),
         Polygon("right", {{205.0875, -122.1574},
                           {244.5927, -122.1574},
                           {244.5927, -82.6522},
                           {205.0875, -82.6522}})},
        DialogValues(16.443)},
       1,
       -1,
       0,
       {3e-8}},
  };
}
