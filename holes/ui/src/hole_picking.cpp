#include "hole_picking.h"

#include <optional>
#include <span>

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

// Whose entities a pick tries: the drawing's own, or its member groups' (one level deep; groups
// inside them are not searched).
enum class Owners { TopLevel, Members };

// The owners a pick tries in turn: the top level, then with groups the member groups.
std::span<const Owners> OwnersToTry(bool groups) {
  static constexpr Owners kOrder[] = {Owners::TopLevel, Owners::Members};
  return std::span<const Owners>(kOrder, groups ? 2 : 1);
}

// Visits the top level, or each member group with the origin that moves a member by its group's
// offset (nullptr for the top level).
template <typename Visit>
void ForEachOwner(const TCal& cal, Owners owners, Visit visit) {
  if (owners == Owners::TopLevel) {
    visit(static_cast<const MGroup&>(cal), nullptr);
    return;
  }
  for (int g = 0; g < cal.Groups.Count; ++g) {
    const MGroup& group = cal.Groups.Data[g];
    LPoint origin;
    SetPointXYZ(&origin, -group.Offset.x, -group.Offset.y, 0);
    visit(group, &origin);
  }
}

// Of one kind of entity of the owners, at their stored coordinates, the nearest by
// distance(entity); nullptr when none is under the cursor.
template <typename T, typename Distance>
const T* NearestEntity(const TCal& cal, Owners owners, MARRY<T> MGroup::*kind, Distance distance) {
  NearestPick pick;
  const T* nearest = nullptr;
  ForEachOwner(cal, owners, [&](const MGroup& owner, const LPoint*) {
    const MARRY<T>& items = owner.*kind;
    for (int i = 0; i < items.Count; ++i) {
      if (pick.Offer(i, distance(items.Data[i]))) {
        nearest = &items.Data[i];
      }
    }
  });
  return nearest;
}

const MPoint* NearestPoint(const TCal& cal, Owners owners, const LPoint& p, double tolerance) {
  return NearestEntity(cal, owners, &MGroup::Points,
                       [&](const MPoint& e) { return PointPickDistance(e, p, tolerance); });
}

const MCircle* NearestCircle(const TCal& cal, Owners owners, const LPoint& p, double tolerance) {
  return NearestEntity(cal, owners, &MGroup::Circles,
                       [&](const MCircle& e) { return CirclePickDistance(e, p, tolerance); });
}

const MLine* NearestLine(const TCal& cal, Owners owners, const LPoint& p, double tolerance) {
  return NearestEntity(cal, owners, &MGroup::Lines,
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
  for (Owners owners : OwnersToTry(options.Groups)) {
    ForEachOwner(cal, owners, [&](const MGroup& owner, const LPoint* origin) {
      for (int i = 0; i < owner.Points.Count; ++i) {
        offerPoint(-1, MovedPoint(owner.Points.Data[i], origin));
      }
    });
    if (!pick.Found() && options.Circles) {
      ForEachOwner(cal, owners, [&](const MGroup& owner, const LPoint* origin) {
        for (int i = 0; i < owner.Circles.Count; ++i) {
          const CIRCLE moved = MovedCircle(owner.Circles.Data[i], origin);
          if (pick.Offer(0, CirclePickDistance(moved, p, tolerance))) {
            out.Point = NamedCentre(moved);
          }
        }
      });
    }
    if (pick.Found()) {
      return true;
    }
  }
  return false;
}

int PickEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, LPoint& out) {
  for (Owners owners : OwnersToTry(groups)) {
    if (const MPoint* point = NearestPoint(cal, owners, p, tolerance)) {
      out = SnappedCopy(*point);
      return kPointCode;
    }
    if (const MCircle* circle = NearestCircle(cal, owners, p, tolerance)) {
      const std::optional<LPoint> on = OutlinePointNear(*circle, p, tolerance);
      if (!on) {
        return 0;
      }
      out = *on;
      return kCircleCode;
    }
    // Lines of member groups are not tried.
    const MLine* line =
        owners == Owners::TopLevel ? NearestLine(cal, owners, p, tolerance) : nullptr;
    if (line != nullptr) {
      LPoint foot;
      if (!_sr2(&foot, line, &p)) {
        return 0;
      }
      out = foot;
      return kLineCode;
    }
  }
  return 0;
}

bool FindEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, EntityAt& out) {
  out = EntityAt();
  for (Owners owners : OwnersToTry(groups)) {
    out.Point = NearestPoint(cal, owners, p, tolerance);
    if (out.Point == nullptr) {
      out.Circle = NearestCircle(cal, owners, p, tolerance);
    }
    if (out.Point == nullptr && out.Circle == nullptr) {
      out.Line = NearestLine(cal, owners, p, tolerance);
    }
    if (out.Point != nullptr || out.Circle != nullptr || out.Line != nullptr) {
      return true;
    }
  }
  return false;
}

bool SamePosition(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0 && ZeroSnap(a.z - b.z) == 0;
}
