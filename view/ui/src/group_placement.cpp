#include "group_placement.h"

#include "document/group_transforms.h"
#include "document/marry.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

// The world origin, about which every level turns.
const LPoint kCentre(0, 0, 0);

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

// The attributes are the entity's own: only the geometry is made again.
void GroupPlacement::RenewWithoutHeads(MPoint& point) {
  CopyWithoutHeads(static_cast<LPoint&>(point), point);
}

void GroupPlacement::RenewWithoutHeads(MCircle& circle) {
  CopyWithoutHeads(static_cast<CIRCLE&>(circle), circle);
  // The copy leaves Reserved, which a new circle holds as 0.
  circle.Reserved = 0;
}

void GroupPlacement::RenewWithoutHeads(MLine& line) {
  CopyWithoutHeads(static_cast<LINE&>(line), line);
}

void GroupPlacement::PlaceAt(const Level& level, MPoint& point) {
  // The group scaling's step for a point: read snapped, scaled and stored snapped.
  LPoint& position = point;
  CopyWithoutHeads(position, position);
  ScalePoint(position, level.Scale, level.Scale, level.Scale);
  CopyWithoutHeads(position, position);
  _moveorgp(&level.Origin, &point);
  _roundp(&kCentre, &point, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MCircle& circle) {
  // The group scaling's step for a circle, a line or a text works on a copy that it stores back,
  // an element copy: the scaled entity is made again as that copy.
  ScaleCircle(circle, level.Scale, level.Scale, level.Scale);
  RenewWithoutHeads(circle);
  _moveorgc(&level.Origin, &circle);
  _roundc(&kCentre, &circle, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MLine& line) {
  ScaleLine(line, level.Scale, level.Scale, level.Scale);
  RenewWithoutHeads(line);
  _moveorgl(&level.Origin, &line);
  _roundl(&kCentre, &line, level.Rotation);
}

void GroupPlacement::PlaceAt(const Level& level, MText& text) {
  ScaleText(text, level.Scale, level.Scale, level.Scale);
  RenewItem(text);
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
