/*
 * Builds the chamfer segment between two picked elements, each a line or a circle. CornerOf finds
 * where the two elements meet. A circle of radius d is drawn round that corner and crossed with
 * each element by EndsOn. ChamferLines joins every pair of crossings that lie on their elements,
 * NearestChamfer keeps the candidate nearest the cursor, and ChamfersWith repeats this for the
 * first pick against every other picked entity.
 */
#include "plotting/chamfer.h"

#include <cmath>

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

namespace {

// Where the chamfer circle crosses an element: each crossing with whether it lies on the
// element's extent; a crossing that could not be computed does not count.
struct Ends {
  // Both crossings with the chamfer circle, in the order the crossing call returns them.
  std::array<LPoint, 2> Points;
  // Value-initialised to false, so a failed crossing leaves both points unusable.
  std::array<bool, 2> Valid{};
};

// An element counts only when its kind matches a non-null pointer; any other kind is rejected.
bool IsValid(const ChamferElement& e) {
  return (e.Kind == kPickedLine && e.Line != nullptr) ||
         (e.Kind == kPickedCircle && e.Circle != nullptr);
}

// Two lines give one crossing. Otherwise the crossing count n decides: n == 1 takes that point, n
// == 2 takes the one nearer the cursor, and n == 0 returns false with corner untouched.
bool CornerOf(const ChamferElement& first, const ChamferElement& second, const LPoint& cursor,
              LPoint& corner) {
  if (first.Kind == kPickedLine && second.Kind == kPickedLine) {
    return _ss(&corner, second.Line, first.Line);
  }
  LPoint x1;
  LPoint x2;
  int n = 0;
  if (first.Kind == kPickedCircle && second.Kind == kPickedCircle) {
    n = GetCircleCircleCross(x1, x2, *second.Circle, *first.Circle, true);
  } else {
    // In the mixed case the line and the circle are taken from whichever element holds each, so
    // the order of the two picks does not matter here.
    const LINE& line = first.Kind == kPickedLine ? *first.Line : *second.Line;
    const CIRCLE& circle = first.Kind == kPickedCircle ? *first.Circle : *second.Circle;
    n = GetLineCircleCross(x1, x2, line, circle, true);
  }
  if (n == 1) {
    corner = x1;
  } else if (n == 2) {
    NearerPoint(corner, cursor, x1, x2);
  }
  return n > 0;
}

Ends EndsOn(const ChamferElement& e, const CIRCLE& chamferCircle) {
  Ends ends;
  auto& [p1, p2] = ends.Points;
  // When the element does not meet the circle, both Valid flags stay false and the points are not
  // read.
  const bool met = e.Kind == kPickedLine ? _sr(&p1, &p2, e.Line, &chamferCircle)
                                         : _rr(&p1, &p2, e.Circle, &chamferCircle);
  if (!met) {
    return ends;
  }
  for (int i = 0; i < 2; ++i) {
    // A tolerance of 0.0 means a crossing counts only when it lies on the element's own extent.
    ends.Valid[i] = e.Kind == kPickedLine ? _Onthisl(e.Line, &ends.Points[i], 0.0)
                                          : _Onthisc(e.Circle, &ends.Points[i], 0.0);
  }
  return ends;
}

}  // namespace

ChamferCandidates ChamferLines(const ChamferElement& first, const ChamferElement& second,
                               const LPoint& cursor, double d) {
  ChamferCandidates candidates;
  LPoint corner;
  // !(d > 0) also rejects NaN, so a zero, negative, NaN or infinite distance yields no candidates,
  // as do invalid elements and elements with no corner.
  if (!(d > 0) || !std::isfinite(d) || !IsValid(first) || !IsValid(second) ||
      !CornerOf(first, second, cursor, corner)) {
    return candidates;
  }
  CIRCLE chamferCircle;
  // Each end of a chamfer lies at distance d from the corner.
  CircleFromXY(&chamferCircle, corner.x, corner.y, d, 1);
  const Ends onSecond = EndsOn(second, chamferCircle);
  const Ends onFirst = EndsOn(first, chamferCircle);
  // Two crossings on each element give up to 2 × 2 = 4 pairings, so Count ends between 0 and 4.
  for (int r = 0; r < 2; ++r) {
    for (int f = 0; f < 2; ++f) {
      const LPoint& from = onSecond.Points[r];
      const LPoint& to = onFirst.Points[f];
      // Coinciding ends are skipped because they would make a zero-length segment.
      if (onSecond.Valid[r] && onFirst.Valid[f] && !SamePoint(from, to)) {
        LINE& segment = candidates.Lines[candidates.Count++];
        LineThroughPoints(segment, from, to);
        segment.Segment = 1;
      }
    }
  }
  return candidates;
}

// A strict < keeps the earliest of equally near candidates. An empty set gives no value, and best
// is not read until a first candidate sets it.
std::optional<LINE> NearestChamfer(const ChamferCandidates& candidates, const LPoint& cursor) {
  int nearest = -1;
  double best = 0;
  for (int i = 0; i < candidates.Count; ++i) {
    const double distance = PointLineDistance(cursor, candidates.Lines[i]);
    if (nearest < 0 || distance < best) {
      nearest = i;
      best = distance;
    }
  }
  if (nearest < 0) {
    return std::nullopt;
  }
  return candidates.Lines[nearest];
}

std::vector<LINE> ChamfersWith(const ChamferElement& firstPick, const EntityPicks& picks,
                               const LPoint& cursor, double d) {
  std::vector<LINE> chamfers;
  const auto add = [&](const ChamferElement& first, const ChamferElement& second) {
    // Each picked entity adds at most one chamfer, the nearest of its candidates.
    if (const auto chamfer = NearestChamfer(ChamferLines(first, second, cursor, d), cursor)) {
      chamfers.push_back(*chamfer);
    }
  };
  for (const MLine& line : picks.PickedLines()) {
    add(firstPick, LineElement(line));
  }
  for (const MCircle& circle : picks.PickedCircles()) {
    // A picked circle is passed as the first element and the first pick as the second, the reverse
    // of the line loop.
    add(CircleElement(circle), firstPick);
  }
  return chamfers;
}
