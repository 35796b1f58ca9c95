// Resolving and following the references of dimension records.
#pragma once

#include <string_view>

#include "document/dimensions.h"
#include "document/entity_ref.h"
#include "document/group.h"

// Re-link one record's references to the entities of group that its names designate; a name
// that no entity of the expected kind bears leaves that reference unresolved.
void RefreshDrew(MGroup& group, MDrew& record);
void RefreshMeasure(MGroup& group, MMeasure& record);
void RefreshAngle(MGroup& group, MAngle& record);

// A reference to the first item named name in the array of kind (Point, Circle, or Line for
// Line, LineStart and LineEnd); unresolved when none bears it. Moves that array's cursor to it.
EntityRef FindRef(MGroup& group, RefKind kind, std::string_view name);

// The record a reference leads to in group, or null when it is unresolved or its array has lost
// or replaced items since it was taken. foot is the owning measure's FootPoint.
const ObjList* FollowRef(const MGroup& group, const EntityRef& ref, const LPoint* foot = nullptr);
// The point a Point, LineStart, LineEnd or FootPoint reference leads to.
const LPoint* FollowPoint(const MGroup& group, const EntityRef& ref, const LPoint* foot = nullptr);
// The circle a Circle reference leads to.
const MCircle* FollowCircle(const MGroup& group, const EntityRef& ref);
// The line a Line reference, or a reference to one of its ends, leads to.
const MLine* FollowLine(const MGroup& group, const EntityRef& ref);
