/*
 * Copies an element field by field and finds the sense of the short turn about a centre between
 * two points.
 */
#include "path/trimline.h"

#include <cmath>
#include <numbers>

#include "document/element_tests.h"
#include "document/record_copy.h"
#include "platform/fixed_field.h"

void ElementCopy(TRIMLINE& dst, const TRIMLINE& src) {
  AssignPoint(dst.Start, src.Start);
  AssignPoint(dst.End, src.End);
  AssignPoint(dst.Center, src.Center);
  CopyFieldFrom(dst.Label, src.Label);
  dst.R = src.R;
  dst.G = src.G;
  dst.Offset = src.Offset;
  dst.D = src.D;
  dst.ZMove = src.ZMove;
  dst.Extra1 = src.Extra1;
  dst.Extra2 = src.Extra2;
}

int TrimLineQuadrant(const TRIMLINE& element) {
  return DirectionQuadrant(element.Start, element.End);
}

namespace {

double AngleAbout(const LPoint& centre, const LPoint& p) {
  const double dx = p.x - centre.x;
  const double dy = p.y - centre.y;
  // Straight above or below the centre, where dy / dx cannot be taken; a point on the centre
  // itself gives -π/2.
  if (dx == 0) {
    return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  }
  return std::atan(dy / dx) + (dx < 0 ? std::numbers::pi : 0);
}

}  // namespace

int ShortTurnArcCode(const LPoint& centre, const LPoint& from, const LPoint& to) {
  const double d = AngleAbout(centre, from) - AngleAbout(centre, to);
  // For from at angle 0 and to at π/2, d is -π/2: counter-clockwise. Beyond π the short way
  // crosses where the angles wrap, so the sense flips; equal angles give clockwise.
  const bool counterClockwise =
      (std::fabs(d) <= std::numbers::pi && d < 0) || (std::fabs(d) > std::numbers::pi && d > 0);
  return counterClockwise ? kCounterClockwiseArc : kClockwiseArc;
}
