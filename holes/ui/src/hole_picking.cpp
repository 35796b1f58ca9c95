#include "hole_picking.h"

#include "document/element_tests.h"
#include "tangrel/record_codes.h"
#include "tangrel/tangrel.h"

namespace {

LPoint SnappedCopy(const LPoint& source) {
  LPoint copy;
  CopyPoint(&copy, &source);
  return copy;
}

template <typename T, typename Test>
const T* FirstOf(const MARRY<T>& items, Test test) {
  for (int i = 0; i < items.Count; ++i) {
    if (test(items.Data[i])) {
      return &items.Data[i];
    }
  }
  return nullptr;
}

// Candidate among one group's points and circles, moved by origin (-offset).
bool FindInGroup(const MGroup& group, const LPoint* origin, const LPoint& p, double tolerance,
                 bool circles, LPoint& out) {
  for (int i = 0; i < group.Points.Count; ++i) {
    LPoint copy = SnappedCopy(group.Points.Data[i]);
    if (origin != nullptr) {
      _moveorgp(origin, &copy);
    }
    if (_Onthisp(&copy, &p, tolerance)) {
      out = copy;
      return true;
    }
  }
  if (!circles) {
    return false;
  }
  for (int i = 0; i < group.Circles.Count; ++i) {
    CIRCLE copy;
    CopyCircle(&copy, &group.Circles.Data[i]);
    if (origin != nullptr) {
      _moveorgc(origin, &copy);
    }
    if (_Onthisc(&copy, &p, tolerance)) {
      out = NamedCentre(copy);
      return true;
    }
  }
  return false;
}

// kCircleCode with out set when p is on the circle and the line from its centre meets it near p;
// -1 when p is on the circle but no meeting point is near; 0 when p is not on it.
int PickOnCircle(const CIRCLE& circle, const LPoint& p, double tolerance, LPoint& out) {
  if (!_Onthisc(&circle, &p, tolerance)) {
    return 0;
  }
  LPoint centre;
  SetPointXYZ(&centre, circle.cx, circle.cy, 0);
  LINE line;
  LineFromPoints(&line, centre, p, 1);
  LPoint first;
  LPoint second;
  if (_sr(&first, &second, &line, &circle)) {
    for (const LPoint* meet : {&first, &second}) {
      if (_Onthisp(&p, meet, tolerance)) {
        out = LPoint();
        SetPointXYZ(&out, meet->x, meet->y, 0);
        return kCircleCode;
      }
    }
  }
  return -1;
}

// Points then circles of one group at their stored coordinates.
int PickInGroup(const MGroup& group, const LPoint& p, double tolerance, LPoint& out) {
  if (const MPoint* point =
          FirstOf(group.Points, [&](const MPoint& e) { return _Onthisp(&e, &p, tolerance); })) {
    out = SnappedCopy(*point);
    return kPointCode;
  }
  for (int i = 0; i < group.Circles.Count; ++i) {
    const int found = PickOnCircle(group.Circles.Data[i], p, tolerance, out);
    if (found != 0) {
      return found;
    }
  }
  return 0;
}

bool FindEntityInGroup(const MGroup& group, const LPoint& p, double tolerance, EntityAt& out) {
  out.Point = FirstOf(group.Points, [&](const MPoint& e) { return _Onthisp(&e, &p, tolerance); });
  if (out.Point == nullptr) {
    out.Circle =
        FirstOf(group.Circles, [&](const MCircle& e) { return _Onthisc(&e, &p, tolerance); });
  }
  if (out.Point == nullptr && out.Circle == nullptr) {
    out.Line = FirstOf(group.Lines, [&](const MLine& e) { return _Onthisl(&e, &p, tolerance); });
  }
  return out.Point != nullptr || out.Circle != nullptr || out.Line != nullptr;
}

}  // namespace

bool FindHoleCandidate(TCal& cal, const LPoint& p, double tolerance, const HolePickOptions& options,
                       LPoint& out) {
  if (FindInGroup(cal, nullptr, p, tolerance, options.Circles, out)) {
    return true;
  }
  if (!options.Groups) {
    return false;
  }
  for (int g = 0; g < cal.Groups.Count; ++g) {
    const MGroup& group = cal.Groups.Data[g];
    LPoint origin;
    SetPointXYZ(&origin, -group.Offset.x, -group.Offset.y, 0);
    if (FindInGroup(group, &origin, p, tolerance, options.Circles, out)) {
      return true;
    }
  }
  return false;
}

int PickEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, LPoint& out) {
  if (const MPoint* point =
          FirstOf(cal.Points, [&](const MPoint& e) { return _Onthisp(&e, &p, tolerance); })) {
    out = SnappedCopy(*point);
    return kPointCode;
  }
  for (int i = 0; i < cal.Circles.Count; ++i) {
    const int found = PickOnCircle(cal.Circles.Data[i], p, tolerance, out);
    if (found != 0) {
      return found < 0 ? 0 : found;
    }
  }
  if (const MLine* line =
          FirstOf(cal.Lines, [&](const MLine& e) { return _Onthisl(&e, &p, tolerance); })) {
    LPoint foot;
    if (_sr2(&foot, line, &p)) {
      out = foot;
      return kLineCode;
    }
  }
  if (!groups) {
    return 0;
  }
  for (int g = 0; g < cal.Groups.Count; ++g) {
    const int found = PickInGroup(cal.Groups.Data[g], p, tolerance, out);
    if (found != 0) {
      return found < 0 ? 0 : found;
    }
  }
  return 0;
}

bool FindEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, EntityAt& out) {
  out = EntityAt();
  if (FindEntityInGroup(cal, p, tolerance, out)) {
    return true;
  }
  if (!groups) {
    return false;
  }
  for (int g = 0; g < cal.Groups.Count; ++g) {
    if (FindEntityInGroup(cal.Groups.Data[g], p, tolerance, out)) {
      return true;
    }
  }
  return false;
}

bool SamePosition(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0 && ZeroSnap(a.z - b.z) == 0;
}
