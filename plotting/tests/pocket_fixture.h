// Drawings of pockets and the loops picked in them, for the pocket command's tests.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "contours/edge_search.h"
#include "drawing_fixtures.h"
#include "plotting/pocket_command.h"

class FirstCandidate : public IEdgeSearchView {
 public:
  int SelectEdgeRoot(IEdgeRoots&) override { return 0; }
  void DrawAll() override {}
};

class PocketDrawing {
 public:
  PocketDrawing() { Pass.Cal = &Cal; }

  // A pocket of 80 x 50 with a square island of 16 in it, both loops picked from inside the
  // pocket.
  void PlateWithIsland() {
    AddPolygon(Cal, {{0, 0}, {80, 0}, {80, 50}, {0, 50}});
    AddPolygon(Cal, {{32, 17}, {48, 17}, {48, 33}, {32, 33}});
    Pick(40, 0.2);
    Pick(40, 16.8);
  }
  // A plate of 80 x 50 whose corners are rounded by arcs of the radius, picked from inside.
  void PlateWithRoundedCorners(double r) {
    AddSegment(Cal, r, 0, 80 - r, 0, "bottom");
    AddArc(Cal, 80 - r, r, r, Pt(80 - r, 0), Pt(80, r), "lowerRight");
    AddSegment(Cal, 80, r, 80, 50 - r, "right");
    AddArc(Cal, 80 - r, 50 - r, r, Pt(80, 50 - r), Pt(80 - r, 50), "upperRight");
    AddSegment(Cal, 80 - r, 50, r, 50, "top");
    AddArc(Cal, r, 50 - r, r, Pt(r, 50), Pt(0, 50 - r), "upperLeft");
    AddSegment(Cal, 0, 50 - r, 0, r, "left");
    AddArc(Cal, r, r, r, Pt(0, r), Pt(r, 0), "lowerLeft");
    Pick(40, 0.2);
  }
  // The slot of AddSlot, picked from inside.
  void Slot(double width, bool rounded) {
    AddSlot(Cal, width, rounded);
    Pick(20, 0.2);
  }
  // A strip of 100 x 50 with a round island of radius 2 whose centre lies 10 below the wall: the
  // island's offset by a cutter of 8 touches the wall's.
  void StripWithTouchingIsland() {
    AddPolygon(Cal, {{-50, -50}, {50, -50}, {50, 0}, {-50, 0}});
    AddCircle(Cal, 0, -10, 2);
    Pick(0, -49.8);
    Pick(0, -12);
  }
  // An L pocket with a round island of radius 8 half a millimetre from its wall.
  void LPocketWithIslandNearTheWall() {
    AddPolygon(Cal, {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
    AddCircle(Cal, 31.5, 70, 8);
    Pick(50, 0.2);
    Pick(31.5, 62);
  }
  // A plate of 100 x 90 with round islands of radius 10 about (30, 45) and (56.5, 45): with a
  // cutter of 6 and an allowance of 0.25 their "last" passes touch at a point.
  void PlateWithIslandsWhoseLastPassesTouch() {
    AddPolygon(Cal, {{0, 0}, {100, 0}, {100, 90}, {0, 90}});
    AddCircle(Cal, 30, 45, 10);
    AddCircle(Cal, 56.5, 45, 10);
    Pick(50, 0.2);
    Pick(30, 35.2);
    Pick(56.5, 35.2);
  }
  // A plate of 100 x 60 whose round island of radius 15 about (100, 30) crosses its right wall,
  // the plate picked first.
  void PlateWithIslandAcrossTheWall() {
    AddPolygon(Cal, {{0, 0}, {100, 0}, {100, 60}, {0, 60}});
    AddCircle(Cal, 100, 30, 15);
    Pick(50, 0.2);
    Pick(85.2, 30);
  }
  // Two squares of 40 joined by a neck 6 wide, narrower than the cutter of Request: the pocket
  // falls into two parts.
  void Dumbbell() {
    AddPolygon(Cal, {{0, 0},
                     {40, 0},
                     {40, 17},
                     {60, 17},
                     {60, 0},
                     {100, 0},
                     {100, 40},
                     {60, 40},
                     {60, 23},
                     {40, 23},
                     {40, 40},
                     {0, 40}});
    Pick(20, 0.2);
  }
  // The contour under the point, as a click in loop picking finds it.
  void Pick(double x, double y) {
    EdgeSearchState state;
    state.Cal = &Cal;
    FirstCandidate view;
    FindEdgeRoot(state, view, Pt(x, y), 0.5);
    ASSERT_EQ(state.RootHeld, 1);
    Loops.Roots.Add(state.BuildRoot);
  }
  // A cutter of 10, a step of 5, counter-clockwise into the pocket; zigzags in direction 0.
  static PocketRequest Request(std::optional<PocketKind> kind) {
    PocketRequest r;
    r.Kind = kind;
    r.Values = {.Diameter = 10,
                .Allowance = 0.2,
                .Step = 5,
                .Turn = 1,
                .Side = 1,
                .MaximumCount = 60,
                .GainR = 0.5,
                .PathDirection = kind == PocketKind::Zigzag ? 0 : -1};
    return r;
  }

  TCal Cal;
  TPocketPass Pass;
  IEdgeRoots Loops;
};
