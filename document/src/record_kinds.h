// The kinds of element records that a group holds and the drawing data file stores: each kind's
// record code, the group's array of it and the two ways a read record joins a document.
#pragma once

#include <tuple>

#include "document/document.h"
#include "tangrel/record_codes.h"

template <typename T>
struct RecordKind {
  using Record = T;
  int Code;
  MARRY<T> MGroup::*Array;
  bool (MGroup::*Add)(T&);
  bool (TCal::*Register)(T&);
};

// In the order in which the writer writes a document's records.
inline constexpr std::tuple kRecordKinds{
    RecordKind<MPoint>{kPointCode, &MGroup::Points, &MGroup::AddPoint, &TCal::RegisterPoint},
    RecordKind<MCircle>{kCircleCode, &MGroup::Circles, &MGroup::AddCircle, &TCal::RegisterCircle},
    RecordKind<MLine>{kLineCode, &MGroup::Lines, &MGroup::AddLine, &TCal::RegisterLine},
    RecordKind<MSLine>{kSLineCode, &MGroup::SLines, &MGroup::AddSLine, &TCal::RegisterSLine},
    RecordKind<MText>{kTextCode, &MGroup::Texts, &MGroup::AddText, &TCal::RegisterText},
    RecordKind<MGroup>{kGroupCode, &MGroup::Groups, &MGroup::AddGroup, &TCal::RegisterGroup},
    RecordKind<MSpline>{kSplineCode, &MGroup::Splines, &MGroup::AddSpline, &TCal::RegisterSpline},
    RecordKind<MBezier>{kBezierCode, &MGroup::Beziers, &MGroup::AddBezier, &TCal::RegisterBezier},
    RecordKind<MDrew>{kDrewCode, &MGroup::Drews, &MGroup::AddDrew, &TCal::RegisterDrew},
    RecordKind<MMeasure>{kMeasureCode, &MGroup::Measures, &MGroup::AddMeasure,
                         &TCal::RegisterMeasure},
    RecordKind<MAngle>{kAngleCode, &MGroup::Angles, &MGroup::AddAngle, &TCal::RegisterAngle},
};

// Calls f(kind) for the kinds in order until f returns true; whether one did.
template <typename F>
bool ForEachRecordKind(F&& f) {
  return std::apply([&](const auto&... kind) { return (f(kind) || ...); }, kRecordKinds);
}
