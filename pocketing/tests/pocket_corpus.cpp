#include "pocket_corpus.h"

#include <cmath>
#include <random>

#include "drawing_fixtures.h"
#include "loop_fixtures.h"

namespace {

CorpusElement L(double x0, double y0, double x1, double y1) {
  return {x0, y0, x1, y1};
}

CorpusElement A(double x0, double y0, double x1, double y1, double cx, double cy, bool ccw = true) {
  return {x0, y0, x1, y1, true, cx, cy, ccw};
}

// The polygon through the corners, counter-clockwise as given.
CorpusShape Polygon(const std::string& name, std::vector<std::pair<double, double>> corners) {
  CorpusShape shape{name, {}};
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % corners.size()];
    shape.Elements.push_back(L(a.first, a.second, b.first, b.second));
  }
  return shape;
}

CorpusShape Circle(const std::string& name, double cx, double cy, double r) {
  return {name, {A(cx + r, cy, cx + r, cy, cx, cy)}};
}

double Radius(const CorpusElement& e) {
  return std::hypot(e.X0 - e.Cx, e.Y0 - e.Cy);
}

bool WholeCircle(const CorpusElement& e) {
  return e.Arc && e.X0 == e.X1 && e.Y0 == e.Y1;
}

// Adds the element to the drawing; returns its entity (reversed flag for the shape's direction).
IEdgeIndex AddEntity(TCal& cal, const CorpusElement& e, int n) {
  const std::string name = "e" + std::to_string(n);
  if (!e.Arc) {
    return {1, AddSegment(cal, e.X0, e.Y0, e.X1, e.Y1, name), 0};
  }
  if (WholeCircle(e)) {
    return {2, AddCircle(cal, e.Cx, e.Cy, Radius(e), name), 0};
  }
  const LPoint from = Pt(e.X0, e.Y0);
  const LPoint to = Pt(e.X1, e.Y1);
  const int index = AddArc(cal, e.Cx, e.Cy, Radius(e), e.Ccw ? from : to, e.Ccw ? to : from, name);
  return {2, index, e.Ccw ? 0 : 1};
}

CorpusShape Turned(const CorpusShape& shape, double degrees) {
  const double c = std::cos(degrees * 3.141592653589793 / 180);
  const double s = std::sin(degrees * 3.141592653589793 / 180);
  CorpusShape turned = shape;
  for (CorpusElement& e : turned.Elements) {
    auto turn = [&](double& x, double& y) {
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
  shape.Diameter = diameter;
  return shape;
}

// Corners a cutter can reach into: fillets no larger than its radius, convex material corners
// (a thin wedge, the mouth of a slot narrower than the cutter), and an L whose ring links meet
// the next ring's first edge at a near reversal.
std::vector<CorpusShape> CornerCorpus() {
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

CorpusShape Dumbbell(const std::string& name, double neck) {
  return Polygon(name, DumbbellCorners(neck));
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
  for (const CorpusShape& shape : CornerCorpus()) {
    corpus.push_back(shape);
  }
  return corpus;
}

std::vector<IslandCorpusCase> IslandCorpus() {
  const CorpusShape outer = Polygon("outer", {{0, 0}, {120, 0}, {120, 80}, {0, 80}});
  return {
      {"one_island", outer, {Circle("island", 60, 40, 15)}},
      {"two_islands",
       outer,
       {Circle("round", 30, 40, 12), Polygon("square", {{65, 25}, {95, 25}, {95, 55}, {65, 55}})}},
      {"island_near_the_wall", outer, {Circle("island", 60, 16, 10)}},
  };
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
  if (shape.Diameter > 0) {
    v.Diameter = shape.Diameter;
    v.Allowance = 0.25;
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
    const double a = 2 * 3.141592653589793 * (i + 0.6 * unit(random) - 0.3) / n;
    const double r = radius(random);
    corners.push_back({r * std::cos(a), r * std::sin(a)});
  }
  CorpusShape shape{"random" + std::to_string(seed), {}};
  for (int i = 0; i < n; ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % n];
    if (unit(random) >= 0.3) {
      shape.Elements.push_back(L(a.first, a.second, b.first, b.second));
      continue;
    }
    // The centre on the perpendicular bisector, up to one side length off the middle.
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double length = std::hypot(dx, dy);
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
  for (int i = 0; i < n; ++i) {
    entities.push_back(AddEntity(cal, shape.Elements[i], cal.Lines.Count + cal.Circles.Count));
  }
  IEdgeRoot root;
  for (int k = 0; k < n; ++k) {
    const int i = forward ? (start + k) % n : ((start - k) % n + n) % n;
    const CorpusElement& e = shape.Elements[i];
    IEdgeIndex entity = entities[i];
    if (!forward) {
      entity.Reversed = 1 - entity.Reversed;
    }
    root.Append(forward ? Pt(e.X0, e.Y0) : Pt(e.X1, e.Y1), entity);
  }
  root.Closed = 1;
  return root;
}

TrimLines ShapeLoop(const CorpusShape& shape) {
  TrimLines loop;
  for (const CorpusElement& e : shape.Elements) {
    if (e.Arc) {
      loop.Lines.Add(ArcElement(e.X0, e.Y0, e.X1, e.Y1, e.Cx, e.Cy, Radius(e), e.Ccw ? 3 : 2));
    } else {
      loop.Lines.Add(Straight(e.X0, e.Y0, e.X1, e.Y1));
    }
  }
  return loop;
}
