#include "hole_picking.h"

#include "document/element_tests.h"
#include "document/nearest_pick.h"
#include "tangrel/record_codes.h"
#include "tangrel/tangrel.h"

namespace {

LPoint SnappedCopy(const LPoint& source) {
  LPoint copy;
  CopyPoint(&copy, &source);
  return copy;
}

// Visits the top level, then with groups each member group (groups inside them are not searched),
// with the origin that moves a member by its group's offset (nullptr for the top level).
template <typename Visit>
void ForEachOwner(const TCal& cal, bool groups, Visit visit) {
  visit(static_cast<const MGroup&>(cal), nullptr);
  for (int g = 0; groups && g < cal.Groups.Count; ++g) {
    const MGroup& group = cal.Groups.Data[g];
    LPoint origin;
    SetPointXYZ(&origin, -group.Offset.x, -group.Offset.y, 0);
    visit(group, &origin);
  }
}

// Of one kind of entity, the top level's and the member groups' at their stored coordinates, the
// nearest by distance(entity); nullptr when none is under the cursor.
template <typename T, typename Distance>
const T* NearestEntity(const TCal& cal, bool groups, MARRY<T> MGroup::*kind, Distance distance) {
  NearestPick pick;
  const T* nearest = nullptr;
  ForEachOwner(cal, groups, [&](const MGroup& owner, const LPoint*) {
    const MARRY<T>& items = owner.*kind;
    for (int i = 0; i < items.Count; ++i) {
      if (pick.Offer(i, distance(items.Data[i]))) {
        nearest = &items.Data[i];
      }
    }
  });
  return nearest;
}

const MPoint* NearestPoint(const TCal& cal, bool groups, const LPoint& p, double tolerance) {
  return NearestEntity(cal, groups, &MGroup::Points,
                       [&](const MPoint& e) { return PointPickDistance(e, p, tolerance); });
}

const MCircle* NearestCircle(const TCal& cal, bool groups, const LPoint& p, double tolerance) {
  return NearestEntity(cal, groups, &MGroup::Circles,
                       [&](const MCircle& e) { return CirclePickDistance(e, p, tolerance); });
}

const MLine* NearestLine(const TCal& cal, bool groups, const LPoint& p, double tolerance) {
  return NearestEntity(cal, groups, &MGroup::Lines,
                       [&](const MLine& e) { return LinePickDistance(e, p, tolerance); });
}

// A member as a hole position sees it: moved by origin, when there is one.
LPoint MovedPoint(const LPoint& point, const LPoint* origin) {
  LPoint copy = SnappedCopy(point);
  if (origin != nullptr) {
    _moveorgp(origin, &copy);
  }
  return copy;
}

CIRCLE MovedCircle(const CIRCLE& circle, const LPoint* origin) {
  CIRCLE copy;
  CopyCircle(&copy, &circle);
  if (origin != nullptr) {
    _moveorgc(origin, &copy);
  }
  return copy;
}

// Where the line from the circle's centre through p meets it, the first meeting point within the
// tolerance of p; false when neither is.
bool OutlinePointNear(const CIRCLE& circle, const LPoint& p, double tolerance, LPoint& out) {
  LPoint centre;
  SetPointXYZ(&centre, circle.cx, circle.cy, 0);
  LINE line;
  LineFromPoints(&line, centre, p, 1);
  LPoint first;
  LPoint second;
  if (!_sr(&first, &second, &line, &circle)) {
    return false;
  }
  for (const LPoint* meet : {&first, &second}) {
    if (_Onthisp(&p, meet, tolerance)) {
      out = LPoint();
      SetPointXYZ(&out, meet->x, meet->y, 0);
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindHolePick(TCal& cal, const MARRY<LPoint>& positions, const LPoint& p, double tolerance,
                  const HolePickOptions& options, HolePick& out) {
  out = HolePick();
  NearestPick pick;
  const auto offerPoint = [&](int position, const LPoint& point) {
    if (pick.Offer(0, PointPickDistance(point, p, tolerance))) {
      out.Position = position;
      out.Point = point;
    }
  };
  for (int i = 0; i < positions.Count; ++i) {
    offerPoint(i, positions.Data[i]);
  }
  ForEachOwner(cal, options.Groups, [&](const MGroup& owner, const LPoint* origin) {
    for (int i = 0; i < owner.Points.Count; ++i) {
      offerPoint(-1, MovedPoint(owner.Points.Data[i], origin));
    }
  });
  if (pick.Found() || !options.Circles) {
    return pick.Found();
  }
  ForEachOwner(cal, options.Groups, [&](const MGroup& owner, const LPoint* origin) {
    for (int i = 0; i < owner.Circles.Count; ++i) {
      const CIRCLE moved = MovedCircle(owner.Circles.Data[i], origin);
      if (pick.Offer(0, CirclePickDistance(moved, p, tolerance))) {
        out.Point = NamedCentre(moved);
      }
    }
  });
  return pick.Found();
}

int PickEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, LPoint& out) {
  if (const MPoint* point = NearestPoint(cal, groups, p, tolerance)) {
    out = SnappedCopy(*point);
    return kPointCode;
  }
  if (const MCircle* circle = NearestCircle(cal, groups, p, tolerance)) {
    return OutlinePointNear(*circle, p, tolerance, out) ? kCircleCode : 0;
  }
  LPoint foot;
  if (const MLine* line = NearestLine(cal, false, p, tolerance); line && _sr2(&foot, line, &p)) {
    out = foot;
    return kLineCode;
  }
  return 0;
}

bool FindEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, EntityAt& out) {
  out = EntityAt();
  out.Point = NearestPoint(cal, groups, p, tolerance);
  if (out.Point == nullptr) {
    out.Circle = NearestCircle(cal, groups, p, tolerance);
  }
  if (out.Point == nullptr && out.Circle == nullptr) {
    out.Line = NearestLine(cal, groups, p, tolerance);
  }
  return out.Point != nullptr || out.Circle != nullptr || out.Line != nullptr;
}

bool SamePosition(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0 && ZeroSnap(a.z - b.z) == 0;
}
