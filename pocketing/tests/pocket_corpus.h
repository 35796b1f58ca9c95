// Contours for the property checks of pockets and offsets: rectangles, L and U shapes, a slot,
// dumbbells (one with a neck narrower than the cutter), a whole circle, arcs tangent to lines,
// concave arcs and pockets with islands, each drawn as lines and arcs of a drawing and picked as a
// contour from any element, run either way.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "contours/edge_records.h"
#include "document/document.h"
#include "path/trimline.h"
#include "pocketing/moved_region.h"
#include "pocketing/pocket_drivers.h"

// Every kind of pocket.
inline constexpr PocketKind kEveryPocketKind[] = {PocketKind::Contour, PocketKind::Loop,
                                                  PocketKind::Zigzag, PocketKind::Island};

// One element of a corpus contour: a line, or an arc about a centre (counter-clockwise when Ccw).
struct CorpusElement {
  double X0, Y0, X1, Y1;
  bool Arc = false;
  double Cx = 0, Cy = 0;
  bool Ccw = true;
};

struct CorpusShape {
  std::string Name;
  std::vector<CorpusElement> Elements;  // counter-clockwise, in order
  double Diameter = 0;                  // the cutter that shows its fault, 0 for CutterValues
  double Allowance = 0.25;              // with that cutter, the finishing allowance
};

// Test names print as the shape's name.
inline void PrintTo(const CorpusShape& shape, std::ostream* os) {
  *os << shape.Name;
}

// The polygon through the corners, counter-clockwise as given.
CorpusShape Polygon(const std::string& name, std::vector<std::pair<double, double>> corners);

// The whole circle of radius r about (cx, cy), counter-clockwise.
CorpusShape Circle(const std::string& name, double cx, double cy, double r);

// The dumbbell of DumbbellCorners (two squares joined by a neck of the given width).
CorpusShape Dumbbell(const std::string& name, double neck);

// Two rooms of 60 x 60, 20 apart, joined in the middle by a corridor of the given width.
CorpusShape TwoRooms(double corridor);

// The contours without islands.
std::vector<CorpusShape> PocketCorpus();

// Notches in the walls narrower than their cutter of 6, which reaches into each as far as the
// notch's corners let it: half circles of radius 2, 1, 2.9 and 3, a V, a V of a few degrees and a
// slot, and half circles between walls that rise or fall towards them.
std::vector<CorpusShape> NotchCorpus();

// Rectangles whose lower wall steps up or down by a hundredth across an arc drawn without a radius
// (as a damaged file may hold it) and runs on almost in line: the walls on either side of the arc,
// moved, cross hundreds of millimetres away.
std::vector<CorpusShape> ArcWithoutRadiusCorpus();

// The pocket values of the property checks: a cutter of 10, allowance 0.2, step 4, at most 60
// rings or lines, GainR 0.5.
PocketValues CutterValues(int turn = 1, int side = 1, int direction = 0);

// Pockets whose paths are moved by the offset path: a triangle with an acute corner (its rings
// narrow there) and a whole circle (its rings are one element each).
std::vector<CorpusShape> OffsetPathCorpus();

// A pocket with islands: the outer contour, then the islands (each counter-clockwise as given),
// and the values to cut it with (turn and side set by the test).
struct IslandCorpusCase {
  std::string Name;
  CorpusShape Outer;
  std::vector<CorpusShape> Islands;
  PocketValues Values = CutterValues();
};

inline void PrintTo(const IslandCorpusCase& c, std::ostream* os) {
  *os << c.Name;
}

std::vector<IslandCorpusCase> IslandCorpus();

// Islands whose offsets meet along straight edges, islands between which the links must find
// their way round, and islands whose offsets enclose a pocket of their own: each with its islands
// listed in either order, some drawn from different first elements.
std::vector<IslandCorpusCase> MeetingIslandCorpus();

// A plate of 150 x 100 with a cluster of three to five islands (squares, circles, squares with
// rounded corners) a little apart, often closer than the cutter (6 or 10): the same seed gives
// the same case.
IslandCorpusCase RandomIslands(unsigned seed);

// Pockets with islands for the zigzag whose scan lines stop at the islands: the island cases and
// a square of 100 with a round island and a square one turned by 30 degrees.
std::vector<IslandCorpusCase> ZigzagIslandCorpus();

// Corridors as wide as the cutter (16), and as wide as the cutter and twice the allowance: an L
// corridor (and one 3e-8 narrower), and two rooms joined by one; two rooms of 14 joined by a
// corridor 7 wide (cutter 6).
std::vector<CorpusShape> CorridorCorpus();

// A hub of 40 x 40 about the origin with a corridor of the width leaving its top side at the angle
// (degrees from +x) for 25 beyond it into a room of 26 x 26.
CorpusShape HubWithCorridor(double width, double degrees);

// Islands near the wall, with the cutter each shows its fault with: a round island half a
// millimetre from an L pocket's wall, a round island whose offset touches the wall's (and one
// ten-thousandth nearer or farther), a diamond with a corner on the wall, a round island touching
// the wall, a square island a cutter's width from the wall and one standing on the wall.
std::vector<IslandCorpusCase> NearWallIslandCorpus();

// Round islands of R 10 in a plate of 100 x 90 whose passes meet or nearly meet between them,
// cutter 6, allowance 0.25: 6 apart (their finishing passes touch at a point), 6.25 and 6.5 (their
// "last" passes touch at a point, the finishing passes 0.5 apart).
std::vector<IslandCorpusCase> TouchingRingsCorpus();

// The values the pocket dialog first offers for a cutter: allowance 0.2, step half the cutter,
// GainR 0.5, at most 60 rings or lines.
PocketValues DialogValues(double diameter);

// A pocket with an island (Moved) drawn exactly at a contact in decimal coordinates, the way it
// moves nearer what it faces (a unit vector) and how far it is moved for the checks: at the
// contact, a nanometre and a ten-thousandth either way.
struct ContactCase {
  IslandCorpusCase Case;
  int Moved = 0;
  double TowardX = 0;
  double TowardY = 0;
  std::vector<double> Gaps = {-1e-4, -1e-9, 0, 1e-9, 1e-4};
};

inline void PrintTo(const ContactCase& c, std::ostream* os) {
  *os << c.Case.Name;
}

// The case with its outer contour and islands moved by (dx, dy).
IslandCorpusCase MovedCase(const IslandCorpusCase& c, double dx, double dy);

// The case with its island moved by gap towards what it faces (away from it where gap < 0).
IslandCorpusCase MovedIsland(const ContactCase& c, double gap);

// Islands at exact contacts in the coordinates drawings carry: a round island of R 20.98125 a
// cutter of 18.65 from a wall, two squares a cutter of 14.7 apart and half a cutter from two
// walls, a round island a cutter from both long walls of a narrow plate (a cutter of 19.6298) and
// of a strip 20.9 wide (R 3.85, a cutter of 6.6), two squares whose "last" passes run along each
// other (a cutter of 19.6298), a slot's round end facing the rounded
// corner of a square turned by 45 degrees where their "last" passes touch (cutter 6, allowance
// 0.25), and two round islands of R 10 a cutter of 6 apart. Then a place near a contact that a
// sweep over decimal positions found telling, at its own distance: squares at a wall whose "last"
// passes overlap by 3e-8.
std::vector<ContactCase> ExactContactCorpus();

// Islands that cross the outer contour, the pocket being the outer contour less the island: a
// square and a circle across a wall, a square across a corner, a band across two opposite walls
// (the pocket falls into two parts) and a circle across the wall of an L pocket's inner corner.
std::vector<IslandCorpusCase> CrossingIslandCorpus();

// Islands across the wall that the links and the way back to the pocket's start must go round:
// a plate of 100 wide with an island across its bottom wall flush with its right wall, leaving a
// strip as wide as the cutter (10 unless given; the plate is 50 high and the strip) under the top
// wall, and a small island across the top wall, 1 above the first, that closes the strip; a
// circle of R 91.6 with a rectangle across its lower
// edge, cut with 0.05 (its passes along the walls only); a circle of R 92.4 with a triangle whose
// sides bulge as arcs of R 120 and a circle of R 28 over the triangle's lower side, cut with
// 8.55 and an allowance of 1.9.
IslandCorpusCase StripClosedByIslands(double diameter = 10);
IslandCorpusCase CircleWithARectangleAcrossItsEdge();
IslandCorpusCase CircleWithATriangleAndACircleOverIt();

// Pockets with thousands of square millimetres of room for their cutter:
// - a box of 150 x 100 with two islands 10 wide with round ends centred at x 100, one above the
//   other: the lower with end centres 44 apart, 7.9399 above the bottom wall, the upper 7.94 above
//   the lower with end centres 43.999999 apart; cutter 7.94 (their finishing passes run along
//   each other, the upper's a hair shorter);
// - two rooms of 6.4 x 6.4 joined by a corridor 18 long and exactly as wide as the cutter of 3.2,
//   a round island of R 8.4 about (8, 11) across the corridor and the left room (allowance 0.2);
// - two rooms of 60 x 60 joined by a corridor 20 long and exactly as wide as the cutter of 4.55, a
//   rectangle island of 10 x 14 across the corridor's upper wall, 3.275 above its lower one;
// - a circle of R 84.7 with two rectangles, a circle of R 23.5 and a rectangle over them, all
//   overlapping, cut with 0.05, a step of 0.0025 and at most one ring (the islands enclose a pocket
//   of their own);
// - a plate of 228 x 178 turned by 30 degrees about its corner at the origin with a square island
//   of 25.2 12.5999 from its lower wall, cutter 12.6.
IslandCorpusCase ObroundIslandsOneAboveTheOther();
IslandCorpusCase RoomsWithAnIslandAcrossTheCorridor();
IslandCorpusCase CorridorWithARectangleAcrossIt();
IslandCorpusCase CircleWithFourOverlappingIslands();
IslandCorpusCase TurnedPlateWithASquareNearAWall();

// The pocket values for the shape: with its own cutter, its allowance and step half the cutter,
// else CutterValues.
PocketValues ShapeValues(const CorpusShape& shape, int turn = 1, int side = 1, int direction = 0);

// A star-shaped contour of n corners at random angles and radii between 30 and 80 about the
// origin, some sides bulging in or out as arcs; the same seed gives the same shape.
CorpusShape RandomShape(unsigned seed, int n);

// Adds the shape's elements to the drawing and returns the contour picked through them, starting
// at element start and running the shape's way (forward) or the other way round.
IEdgeRoot AddContour(TCal& cal, const CorpusShape& shape, int start, bool forward);

// Adds the loops of an island case to the drawing and returns them: the outer contour picked from
// element start and run the shape's way (forward) or the other, the islands the other way round.
IEdgeRoots AddCaseLoops(TCal& cal, const IslandCorpusCase& c, int start, bool forward);

// The shape as a loop of path elements, counter-clockwise.
TrimLines ShapeLoop(const CorpusShape& shape);

// The path of the pocket of kind inside the shape (PlanContourPocket, WritePocket), picked from
// element start and run forward or back; fine, when given, receives its finishing loops. False
// when the pocket is refused.
bool ShapePocketPath(const CorpusShape& shape, int start, bool forward, PocketKind kind,
                     const PocketValues& values, TPlot& pocket,
                     std::vector<TrimLines>* fine = nullptr);

// The path of the pocket of kind inside the case's outer contour and round its islands
// (PlanPocket, WritePocket), the loops picked from their first elements; fine, when given,
// receives its finishing loops, and bounds the pocket the path is built as. False when the pocket
// is refused.
bool CasePocketPath(const IslandCorpusCase& c, PocketKind kind, const PocketValues& values,
                    TPlot& pocket, std::vector<TrimLines>* fine = nullptr,
                    PocketBounds* bounds = nullptr);
