#include "group_placement.h"

#include "document/group_transforms.h"
#include "document/marry.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

// The world origin, about which every level turns.
const LPoint kCentre(0, 0, 0);

// The group scaling's step for one text, circle or line: it works on a copy that it stores back,
// an element copy. The working copy it is given is an element copy already, which a copy would
// leave as it is: it is scaled in place and made again as its element copy.
template <typename T, typename Scale>
void ScaleThroughCopy(T& entity, Scale scale) {
  scale(entity);
  RenewItem(entity);
}

}  // namespace

GroupPlacement GroupPlacement::Inside(const MGroup& group) const {
  // The member's offset has been scaled and turned by every outer level, not moved.
  LPoint offset(group.Offset.x, group.Offset.y, group.Offset.z);
  for (const Level& level : Levels) {
    ScalePoint(offset, level.Scale, level.Scale, level.Scale);
    _roundp(&kCentre, &offset, level.Rotation);
  }
  GroupPlacement inside = *this;
  inside.Levels.push_back({group.Scale, LPoint(-offset.x, -offset.y, offset.z), group.Rotation});
  return inside;
}

void GroupPlacement::PlaceAt(const Level& level, MPoint& point) {
  LPoint scaled;
  AssignPoint(scaled, point);
  ScalePoint(scaled, level.Scale, level.Scale, level.Scale);
  point.x = ZeroSnap(scaled.x);
  point.y = ZeroSnap(scaled.y);
  point.z = ZeroSnap(scaled.z);
  _moveorgp(&level.Origin, &point);
  _roundp(&kCentre, &point, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MCircle& circle) {
  const double s = level.Scale;
  ScaleThroughCopy(circle, [s](MCircle& c) { ScaleCircle(c, s, s, s); });
  _moveorgc(&level.Origin, &circle);
  _roundc(&kCentre, &circle, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MLine& line) {
  const double s = level.Scale;
  ScaleThroughCopy(line, [s](MLine& l) { ScaleLine(l, s, s, s); });
  _moveorgl(&level.Origin, &line);
  _roundl(&kCentre, &line, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MText& text) {
  const double s = level.Scale;
  ScaleThroughCopy(text, [s](MText& t) { ScaleText(t, s, s, s); });
  MoveOrgText(level.Origin, text);
  RoundText(kCentre, text, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MSpline& spline) {
  ScaleSpline(spline, level.Scale, level.Scale, level.Scale);
  MoveOrgSpline(level.Origin, spline);
  RoundSpline(kCentre, spline, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MBezier& curve) {
  ScaleBezier(curve, level.Scale, level.Scale, level.Scale);
  MoveOrgBezier(level.Origin, curve);
  RoundBezier(kCentre, curve, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MViewPort& viewport) {
  // Viewports are scaled only.
  ScaleViewPort(viewport, level.Scale, level.Scale, level.Scale);
}

void GroupPlacement::PlaceAt(const Level& level, MGroup& group) {
  ScaleGroup(group, level.Scale, level.Scale, level.Scale);
  MoveOrgGroup(level.Origin, group);
  RoundGroup(kCentre, group, level.Rotation);
}
