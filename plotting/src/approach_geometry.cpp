#include "plotting/approach_geometry.h"

#include <cmath>
#include <string>

#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "tangrel/tangrel.h"

namespace {

// How far, in drawing units, a base point may lie off its reference, and an arc's ends off its
// radius, through the rounding of the constructions.
constexpr double kOnReference = 1e-6;

bool IsEntry(int choice) {
  return choice == 0 || choice == 2;
}

bool IsArc(const TRIMLINE& block) {
  return IsArcCode(block.G);
}

// -1 when the line rises (or is horizontal) and is not vertical, else +1.
int SlopeSign(const LINE& line) {
  return line.Slope >= 0 && line.B != 0 ? -1 : 1;
}

std::string ApproachName(int count, const char* suffix) {
  return FormatText("Ap%d_%s", count, suffix);
}

void Name(LPoint& point, const std::string& name) {
  CopyField(point.Name, name);
}

void SetLabel(TRIMLINE& block, const std::string& label) {
  CopyField(block.Label, label);
}

// A straight move of the approach: the caller's centre, radius and D stay.
void Straight(TRIMLINE& block, const LPoint& from, const LPoint& to, const std::string& label,
              int offset) {
  AssignPoint(block.Start, from);
  AssignPoint(block.End, to);
  block.G = kFeedMotion;
  block.Offset = offset;
  SetLabel(block, label);
}

// The construction line of the arc and the signed step along it from the centre to the far end
// for choice 0, from the reference as the geometry functions give it.
bool ArcConstruction(const ApproachTarget& t, const LPoint& a, double r, LINE& parallel,
                     double& step) {
  if (t.Kind == 0) {
    step = r * SlopeSign(t.Line) * t.Side;
    return _sd(&parallel, &t.Line, t.Side * r);
  }
  LINE radial;
  LineFromPoints(&radial, t.Circle.Org, a, 1);
  LINE tangent;
  if (!_sl(&tangent, &radial, &a)) {
    return false;
  }
  double delta = ZeroSnap(t.Circle.Org.y - a.y);
  if (delta == 0) {
    delta = ZeroSnap(t.Circle.Org.x - a.x);
  }
  const int s2 = delta < 0 ? -1 : 1;
  step = r * SlopeSign(tangent) * s2 * t.Side;
  return _sd(&parallel, &tangent, t.Side * r * s2);
}

bool AtRadius(const LPoint& centre, const LPoint& p, double r) {
  return std::abs(_pplength(&centre, &p) - r) <= kOnReference;
}

}  // namespace

bool SnapToCircleAngle(const CIRCLE& circle, LPoint& point) {
  static constexpr double kAngles[] = {0,   30,  45,  60,  90,  120, 135, 150,
                                       180, 330, 315, 300, 270, 240, 225, 210};
  const double cx = circle.Org.x;
  const double cy = circle.Org.y;
  const double r = circle.R;
  LPoint best;
  double bestDistance = 0;
  for (double angle : kAngles) {
    LPoint candidate;
    if (angle == 0 || angle == 90 || angle == 180 || angle == 270) {
      // The quarter points are built exactly.
      const int quarter = static_cast<int>(angle) / 90;
      const double dx[] = {r, 0, -r, 0};
      const double dy[] = {0, r, 0, -r};
      candidate = LPoint(cx + dx[quarter], cy + dy[quarter]);
    } else {
      candidate = LPoint(cx + r * std::cos(angle * DEG), cy + r * std::sin(angle * DEG));
    }
    const double distance = _pplength(&candidate, &point);
    if (angle == kAngles[0] || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  point = best;
  return true;
}

bool IsOnApproachReference(const ApproachTarget& target, const LPoint& point) {
  if (target.Kind == 0) {
    LINE unbounded = target.Line;
    unbounded.Segment = 0;
    return _Onthisl(&unbounded, &point, kOnReference);
  }
  return AtRadius(target.Circle.Org, point, target.Circle.R);
}

bool ArcApproachPoints(const ApproachTarget& target, const LPoint& a, double r, int choice,
                       LPoint& centre, LPoint& farEnd) {
  if (!(r > 0) || !std::isfinite(r) || (target.Side != 1 && target.Side != -1) ||
      !IsOnApproachReference(target, a)) {
    return false;
  }
  LINE parallel;
  double step = 0;
  if (!ArcConstruction(target, a, r, parallel, step)) {
    return false;
  }
  const int turn = choice == 1 || choice == 2 ? -1 : 1;
  LPoint c;
  LPoint p;
  if (!_sr2(&c, &parallel, &a) || !_spp(&p, &parallel, &c, step * turn) || !AtRadius(c, a, r) ||
      !AtRadius(c, p, r)) {
    return false;
  }
  centre = c;
  farEnd = p;
  return true;
}

int MakeArcAproch(const ApproachTarget& target, int count, int choice, TRIMLINE& segment,
                  TRIMLINE& out1, TRIMLINE& out2, double radius) {
  if (choice < 0 || choice > 3 || (IsEntry(choice) && IsArc(segment))) {
    return 0;
  }
  LPoint a;
  AssignPoint(a, segment.End);
  LPoint c;
  LPoint p;
  if (!ArcApproachPoints(target, a, radius, choice, c, p)) {
    return 0;
  }
  if (FieldText(a.Name).empty()) {
    Name(a, ApproachName(count, "Bas"));
  }
  Name(c, ApproachName(count, "Org"));
  Name(p, ApproachName(count, "Pos"));

  TRIMLINE arc;
  AssignPoint(arc.Start, IsEntry(choice) ? p : a);
  AssignPoint(arc.End, IsEntry(choice) ? a : p);
  AssignPoint(arc.Center, c);
  arc.R = radius;
  arc.G = choice <= 1 ? kCounterClockwiseArc : kClockwiseArc;
  const bool compensated = segment.Offset == 1;
  if (compensated) {
    segment.Offset = 0;
  }
  if (IsEntry(choice)) {
    SetLabel(arc, ApproachName(count, "In"));
    if (!compensated) {
      AssignPoint(segment.End, p);
      ElementCopy(out2, arc);
      return 2;
    }
    AssignPoint(segment.End, c);
    Straight(out2, c, p, ApproachName(count, "ToPos") + "+Of", 1);
    ElementCopy(out1, arc);
    return 3;
  }
  AssignPoint(segment.End, a);
  SetLabel(arc, ApproachName(count, "Out"));
  ElementCopy(out2, arc);
  TRIMLINE* last = &out2;
  std::string lastLabel = ApproachName(count, "Out");
  std::string lastMark;
  if (compensated) {
    Straight(out1, p, c, ApproachName(count, "ToOrg") + "+OF", 1);
    last = &out1;
    lastLabel = ApproachName(count, "ToOrg");
    lastMark = "+OF";
  }
  // A Z move asked for on the segment happens after the retreat: the retract (or the move its
  // kind names) leaves the cutter where the block after the exit expects it.
  if (segment.ZMove != kDepthNone) {
    last->ZMove = segment.ZMove;
    segment.ZMove = kDepthNone;
    SetLabel(*last, lastLabel + "+ZM" + lastMark);
  }
  return compensated ? 3 : 2;
}

namespace {

// The unit direction of the lead from the base for a positive distance; false when it has none.
bool LeadDirection(const ApproachTarget& t, const LPoint& bas, int choice, double& ux, double& uy) {
  if (t.Kind == 0) {
    const double d = ZeroSnap(_pplength(&t.Marker, &bas));
    if (d == 0) {
      return false;
    }
    ux = (t.Marker.x - bas.x) / d;
    uy = (t.Marker.y - bas.y) / d;
    return true;
  }
  const double rx = bas.x - t.Circle.Org.x;
  const double ry = bas.y - t.Circle.Org.y;
  const double length = ZeroSnap(std::hypot(rx, ry));
  if (length == 0) {
    return false;
  }
  // The clockwise tangent; an entry arrives along it, an exit leaves along it.
  const double sign = IsEntry(choice) ? -1 : 1;
  ux = sign * ry / length;
  uy = sign * -rx / length;
  return true;
}

LPoint Moved(const LPoint& from, double dx, double dy) {
  return LPoint(from.x + dx, from.y + dy);
}

}  // namespace

int MakeLineAproch(const ApproachTarget& target, int count, int choice, TRIMLINE& segment,
                   TRIMLINE& out1, TRIMLINE& out2, double distance, double cutterDiameter) {
  if (choice < 0 || (IsEntry(choice) && IsArc(segment)) || !std::isfinite(distance)) {
    return 0;
  }
  LPoint bas;
  AssignPoint(bas, segment.End);
  double ux = 0;
  double uy = 0;
  if (!IsOnApproachReference(target, bas) || !LeadDirection(target, bas, choice, ux, uy)) {
    return 0;
  }
  const double r = cutterDiameter * 0.5;
  const LPoint lead = Moved(bas, distance * ux, distance * uy);
  const bool compensated = segment.Offset == 1;
  LPoint off = lead;
  LPoint pos = lead;
  if (compensated) {
    pos = Moved(bas, 2 * (off.x - bas.x), 2 * (off.y - bas.y));
    if (choice == 2 || choice == 3) {
      // Beside the compensation move: right of its direction for 2, left for 3. Along a line the
      // direction is the marker's; on a circle that of the move, which needs a length.
      double vx = ux;
      double vy = uy;
      if (target.Kind != 0) {
        const double length = _pplength(&bas, &off);
        if (length == 0) {
          return 0;
        }
        vx = (off.x - bas.x) / length;
        vy = (off.y - bas.y) / length;
      }
      const double side = choice == 2 ? 1 : -1;
      pos = Moved(off, side * r * vy, side * r * -vx);
    }
  }
  if (FieldText(bas.Name).empty()) {
    Name(bas, ApproachName(count, "Bas"));
  }
  Name(off, ApproachName(count, "Off"));
  Name(pos, ApproachName(count, "Pos"));
  if (compensated) {
    segment.Offset = 0;
  }
  if (IsEntry(choice)) {
    AssignPoint(segment.End, pos);
    if (!compensated) {
      Straight(out2, pos, bas, ApproachName(count, "ToPos"), 0);
      return 2;
    }
    Straight(out2, pos, off, ApproachName(count, "ToPos") + "+Of", 1);
    Straight(out1, off, bas, ApproachName(count, "In"), 0);
    return 3;
  }
  AssignPoint(segment.End, bas);
  Straight(out2, bas, compensated ? off : pos, ApproachName(count, "Out"), 0);
  if (compensated) {
    Straight(out1, off, pos, ApproachName(count, "ToPos") + "+Of", 1);
  }
  // A plain Z move asked for on the segment happens after the first retreat block.
  if (segment.ZMove == kDepthToggle) {
    segment.ZMove = kDepthNone;
    out2.ZMove = kDepthToggle;
    SetLabel(out2, ApproachName(count, "Out") + "+ZM");
  }
  return compensated ? 3 : 2;
}
