/*
 * Lists the blocks that could join two points: arcs along each circle through both points, a
 * spline whose control points start and end at them, and a straight feed move, which always comes
 * last. Each candidate's label joins the names of the two points, the element when there is one,
 * and for arcs and the line a G code.
 */
#include "plotting/join_candidates.h"

#include <string>

#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

namespace {

// How far a point may lie off a circle, or off an arc's end, and still be joined along it.
constexpr double kOnCircle = 0.0001;

// A block from `from` to `to` with the block defaults, G code and label; its centre at the
// origin.
TRIMLINE CandidateBlock(const LPoint& from, const LPoint& to, int g, const std::string& label) {
  TRIMLINE block;
  AssignPoint(block.Start, from);
  AssignPoint(block.End, to);
  block.G = g;
  CopyField(block.Label, label);
  return block;
}

// Reads a fixed 100-character name field through FieldText.
std::string Text(const char (&name)[100]) {
  return std::string(FieldText(name));
}

void AppendArc(const LPoint& from, const LPoint& to, const CIRCLE& circle, int g,
               ARRY<JoinCandidate>& out) {
  // With points A and B on circle C1 and the counterclockwise code 3, the label is ABC1G3.
  const std::string label =
      Text(from.Name) + Text(to.Name) + Text(circle.Name) + (g == 3 ? "G3" : "G2");
  JoinCandidate candidate{CandidateBlock(from, to, g, label)};
  AssignPoint(candidate.Block.Center, circle.Org);
  candidate.Block.R = circle.R;
  out.Append(candidate);
}

void AppendCircles(const TCal& cal, const LPoint& from, const LPoint& to,
                   ARRY<JoinCandidate>& out) {
  for (int i = 0; i < cal.Circles.Count; ++i) {
    const CIRCLE& c = cal.Circles.Data[i];
    // Both points must lie within kOnCircle of the circle, or it gives no candidate.
    if (!_Onthisc(&c, &from, kOnCircle) || !_Onthisc(&c, &to, kOnCircle)) {
      continue;
    }
    // When the two points are the arc's ends, the direction that runs along the arc itself is
    // appended first. The two full-circle candidates below are still added, so such an arc yields
    // three candidates, one of which repeats the first.
    if (c.Arc != 0) {
      if (_Onthisp(&c.Ps, &from, kOnCircle) && _Onthisp(&c.Pe, &to, kOnCircle)) {
        AppendArc(from, to, c, kCounterClockwiseArc, out);
      } else if (_Onthisp(&c.Ps, &to, kOnCircle) && _Onthisp(&c.Pe, &from, kOnCircle)) {
        AppendArc(from, to, c, kClockwiseArc, out);
      }
    }
    // Both directions are offered for every circle through the two points.
    AppendArc(from, to, c, kClockwiseArc, out);
    AppendArc(from, to, c, kCounterClockwiseArc, out);
  }
}

bool AppendSplines(const TCal& cal, const LPoint& from, const LPoint& to,
                   ARRY<JoinCandidate>& out) {
  bool found = false;
  for (int i = 0; i < cal.Splines.Count; ++i) {
    const MSpline& s = cal.Splines.Data[i];
    const MARRY<LPoint>& control = s.Spline::Points;
    // A spline with no control points cannot match and is skipped.
    if (control.Count == 0) {
      continue;
    }
    const LPoint& first = control.Data[0];
    const LPoint& last = control.Data[control.Count - 1];
    const bool forward = SamePoint(first, from) && SamePoint(last, to);
    if (!forward && !(SamePoint(first, to) && SamePoint(last, from))) {
      continue;
    }
    const int g = forward ? kFollowSplineForward : kFollowSplineBackward;
    const std::string label = Text(from.Name) + Text(to.Name) + Text(s.Name);
    // The candidate also carries the spline's index i.
    out.Append(JoinCandidate{CandidateBlock(from, to, g, label), i});
    found = true;
  }
  return found;
}

}  // namespace

// Clears out first. Returns true only when a spline matched; circle candidates do not count
// towards the result.
bool ListJoinCandidates(const TCal& cal, const LPoint& from, const LPoint& to,
                        ARRY<JoinCandidate>& out) {
  out.Clear();
  AppendCircles(cal, from, to, out);
  const bool curveFound = AppendSplines(cal, from, to, out);
  const std::string line = Text(from.Name) + Text(to.Name) + "G1";
  out.Append(JoinCandidate{CandidateBlock(from, to, kFeedMotion, line)});
  return curveFound;
}
