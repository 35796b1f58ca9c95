/*
 * Derives construction geometry from the entities picked in EntityPicks. It builds perpendiculars,
 * parallels and concentric circles, points at a distance along or across lines, crossing points,
 * end, centre and angle points, and crossings with an axis line. Each function walks the picked
 * lines and circles and returns its results in a vector. An entity whose geometric step fails is
 * skipped. The cursor chooses which side of an entity to build on, or which of two crossings to
 * keep.
 */
#include "plotting/construction_tools.h"

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

namespace {

// The foot of p on the line: the crossing of the line with its perpendicular through p.
bool FootOn(const LINE& line, const LPoint& p, LPoint& foot) {
  LINE normal;
  return _sl(&normal, &line, &p) && _ss(&foot, &normal, &line);
}

// +1 when the first difference that is not 0 is positive or both are 0, else -1.
double SideOf(double first, double second) {
  // Example: SideOf(0, -3) takes -3 and gives -1; SideOf(0, 0) gives +1, so a cursor right on the
  // foot builds on the positive side.
  const double diff = first != 0 ? first : second;
  return diff >= 0 ? 1 : -1;
}

// The crossings that count (n of them, 0 to 2): one point, the nearer of two, or none.
void AddNearerCrossing(std::vector<LPoint>& out, int n, const LPoint& first, const LPoint& second,
                       const LPoint& cursor) {
  // Any count other than 1 or 2, including 0, adds nothing.
  if (n == 1) {
    out.push_back(first);
  } else if (n == 2) {
    LPoint nearer;
    out.push_back(NearerPoint(nearer, cursor, first, second));
  }
}

// Unlike AddNearerCrossing, both crossings are kept and the cursor plays no part.
void AddEveryCrossing(std::vector<LPoint>& out, int n, const LPoint& first, const LPoint& second) {
  if (n >= 1) {
    out.push_back(first);
  }
  if (n == 2) {
    out.push_back(second);
  }
}

}  // namespace

// Circles are ignored. A perpendicular is kept only when it also crosses its picked line.
std::vector<LINE> PerpendicularLines(const EntityPicks& picks, const LPoint& base) {
  std::vector<LINE> lines;
  for (const MLine& line : picks.PickedLines()) {
    LINE perpendicular;
    LPoint crossing;
    if (_sl(&perpendicular, &line, &base) && _ss(&crossing, &line, &perpendicular)) {
      lines.push_back(perpendicular);
    }
  }
  return lines;
}

BuiltShapes Parallels(const EntityPicks& picks, const LPoint& cursor, double d) {
  BuiltShapes built;
  for (const MLine& line : picks.PickedLines()) {
    LPoint foot;
    LINE parallel;
    if (FootOn(line, cursor, foot) &&
        _sd(&parallel, &line, SideOf(cursor.y - foot.y, cursor.x - foot.x) * d)) {
      built.Lines.push_back(parallel);
    }
  }
  for (const MCircle& circle : picks.PickedCircles()) {
    // A cursor closer to the centre than R builds inside (R - d); otherwise it builds outside (R +
    // d).
    const double side = _pplength(&circle.Org, &cursor) < circle.R ? -1 : 1;
    const double r = circle.R + side * d;
    // Example: R = 5, d = 7 with the cursor inside gives r = -2, so no circle is added.
    if (r > 0) {
      CIRCLE concentric;
      CircleFromXY(&concentric, circle.Org.x, circle.Org.y, r, 1);
      built.Circles.push_back(concentric);
    }
  }
  return built;
}

std::vector<LPoint> PerpendicularPoints(const EntityPicks& picks, const LPoint& base,
                                        const LPoint& cursor, double d) {
  std::vector<LPoint> points;
  for (const MLine& line : picks.PickedLines()) {
    LINE perpendicular;
    LPoint foot;
    LPoint q;
    if (_sl(&perpendicular, &line, &base) && FootOn(line, cursor, foot) &&
        _spp(&q, &perpendicular, &base, SideOf(cursor.x - foot.x, cursor.y - foot.y) * d)) {
      points.push_back(q);
    }
  }
  return points;
}

std::vector<LPoint> PointsAlongLines(const EntityPicks& picks, const LPoint& base,
                                     const LPoint& cursor, double d, double tolerance) {
  std::vector<LPoint> points;
  for (const MLine& line : picks.PickedLines()) {
    // Both directions along the line are tried, and a point is kept only when it lies within
    // tolerance of the cursor.
    for (const double distance : {d, -d}) {
      LPoint q;
      if (_spp(&q, &line, &base, distance) && _Onthisp(&q, &cursor, tolerance)) {
        points.push_back(q);
      }
    }
  }
  return points;
}

std::vector<LPoint> CrossPoints(const EntityPicks& picks, const LPoint& cursor) {
  std::vector<LPoint> points;
  const auto lines = picks.PickedLines();
  const auto circles = picks.PickedCircles();
  // j starts at i + 1, so each unordered pair is crossed once and no entity is crossed with
  // itself.
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t j = i + 1; j < lines.size(); ++j) {
      LPoint q;
      if (_ss(&q, &lines[i], &lines[j])) {
        points.push_back(q);
      }
    }
  }
  // first and second are reused across calls and read only as far as the returned count n allows.
  LPoint first;
  LPoint second;
  for (size_t i = 0; i < circles.size(); ++i) {
    for (size_t j = i + 1; j < circles.size(); ++j) {
      const int n = GetCircleCircleCross(first, second, circles[i], circles[j], true);
      AddNearerCrossing(points, n, first, second, cursor);
    }
  }
  for (const MCircle& circle : circles) {
    for (const MLine& line : lines) {
      const int n = GetLineCircleCross(first, second, line, circle, true);
      AddNearerCrossing(points, n, first, second, cursor);
    }
  }
  return points;
}

std::vector<LPoint> PickedCrossPoints(int kind, const LINE& firstLine, const CIRCLE& firstCircle,
                                      const EntityPicks& picks) {
  std::vector<LPoint> points;
  // Any kind other than a picked line or circle gives no points.
  if (kind != kPickedLine && kind != kPickedCircle) {
    return points;
  }
  LPoint first;
  LPoint second;
  // Crossings with the first picked entity keep every point, with no cursor choice.
  for (const MLine& line : picks.PickedLines()) {
    if (kind == kPickedLine) {
      if (_ss(&first, &line, &firstLine)) {
        points.push_back(first);
      }
    } else {
      const int n = GetLineCircleCross(first, second, line, firstCircle, true);
      AddEveryCrossing(points, n, first, second);
    }
  }
  for (const MCircle& circle : picks.PickedCircles()) {
    const int n = kind == kPickedLine
                      ? GetLineCircleCross(first, second, firstLine, circle, true)
                      : GetCircleCircleCross(first, second, firstCircle, circle, true);
    AddEveryCrossing(points, n, first, second);
  }
  return points;
}

// Both ends are pushed for every picked line and circle, with no check of Segment or Arc.
std::vector<LPoint> EndPoints(const EntityPicks& picks) {
  std::vector<LPoint> points;
  for (const MLine& line : picks.PickedLines()) {
    points.push_back(line.Ps);
    points.push_back(line.Pe);
  }
  for (const MCircle& circle : picks.PickedCircles()) {
    points.push_back(circle.Ps);
    points.push_back(circle.Pe);
  }
  return points;
}

std::vector<LPoint> CentrePoints(const EntityPicks& picks) {
  std::vector<LPoint> points;
  for (const MCircle& circle : picks.PickedCircles()) {
    points.push_back(circle.Org);
  }
  return points;
}

std::vector<LPoint> AnglePoints(const EntityPicks& picks, double angle) {
  std::vector<LPoint> points;
  for (const MCircle& circle : picks.PickedCircles()) {
    LPoint q;
    if (_rp(&q, &circle, angle)) {
      points.push_back(q);
    }
  }
  return points;
}

LINE AxisLine(bool vertical, double value) {
  LINE axis;
  // A vertical axis gets coefficients (1, 0, -value), a horizontal one (0, 1, -value).
  LineFromCoefficients(&axis, vertical ? 1 : 0, vertical ? 0 : 1, -value, 1);
  return axis;
}

std::vector<LPoint> AxisLinePoints(const LINE& axis, const EntityPicks& picks,
                                   const LPoint& cursor) {
  std::vector<LPoint> points;
  for (const MLine& line : picks.PickedLines()) {
    LPoint q;
    if (_ss(&q, &line, &axis)) {
      points.push_back(q);
    }
  }
  for (const MCircle& circle : picks.PickedCircles()) {
    LPoint first;
    LPoint second;
    if (_sr(&first, &second, &axis, &circle)) {
      // A count of 2 is passed, so whenever the crossing call succeeds the nearer of its two
      // points is kept.
      AddNearerCrossing(points, 2, first, second, cursor);
    }
  }
  return points;
}
