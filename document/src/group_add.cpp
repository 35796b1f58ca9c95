// The group-level add family: unique names from the group's counter, then a stored copy.
#include <string_view>

#include "document/dimension_refs.h"
#include "document/group.h"
#include "group_index.h"
#include "numbered_name.h"
#include "platform/fixed_field.h"
#include "reference_refresh.h"

namespace {

constexpr int kGroupNameTries = 20000;

bool NameTaken(MGroup& group, const ObjList& record) {
  return LookUpName(group, FieldText(record.Name)).type != 0;
}

// An empty or taken name becomes prefix and the group's counter, which rises on every try.
// False when every name tried was taken; the element then keeps the last one.
bool NameInGroup(MGroup& group, ObjList& record, std::string_view prefix) {
  if (record.Name[0] != 0 && !NameTaken(group, record)) {
    return true;
  }
  for (int tries = 0; tries < kGroupNameTries; ++tries) {
    SetNumberedName(record, prefix, group.NameCounter);
    ++group.NameCounter;
    if (!NameTaken(group, record)) {
      return true;
    }
  }
  return false;
}

// Names the element, stores it and re-links the dimension records to the grown array.
template <typename T>
bool AddReferenced(MGroup& group, MARRY<T>& array, T& element, std::string_view prefix) {
  if (!NameInGroup(group, element, prefix)) {
    return false;
  }
  array.Add(element);
  RefreshAfterChange(group);
  return true;
}

template <typename T>
bool AddPlain(MGroup& group, MARRY<T>& array, T& element, std::string_view prefix) {
  if (!NameInGroup(group, element, prefix)) {
    return false;
  }
  array.Add(element);
  return true;
}

// Names a copy of the record and stores it, refreshed against the group first when given.
template <typename T>
bool AddCopy(MGroup& group, MARRY<T>& array, const T& record, std::string_view prefix,
             void (*refresh)(MGroup&, T&)) {
  T copy;
  copy = record;
  if (!NameInGroup(group, copy, prefix)) {
    return false;
  }
  if (refresh != nullptr && !group.NoRefresh) {
    refresh(group, copy);
  }
  array.Add(copy);
  return true;
}

}  // namespace

bool MGroup::AddPoint(MPoint& point) {
  return AddReferenced(*this, Points, point, "Point");
}

bool MGroup::AddCircle(MCircle& circle) {
  return AddReferenced(*this, Circles, circle, "Circle");
}

bool MGroup::AddLine(MLine& line) {
  return AddReferenced(*this, Lines, line, "Line");
}

bool MGroup::AddSLine(MSLine& line) {
  return AddReferenced(*this, SLines, line, "SLine");
}

bool MGroup::AddText(MText& text) {
  return AddPlain(*this, Texts, text, "Text");
}

bool MGroup::AddSpline(MSpline& spline) {
  return AddPlain(*this, Splines, spline, "Splin");
}

bool MGroup::AddBezier(MBezier& curve) {
  return AddPlain(*this, Beziers, curve, "Bezier");
}

bool MGroup::AddGroup(MGroup& group) {
  return AddPlain(*this, Groups, group, "Group");
}

bool MGroup::AddDrew(MDrew& drew) {
  return AddCopy(*this, Drews, drew, "Drew", RefreshDrew);
}

bool MGroup::AddMeasure(MMeasure& measure) {
  return AddCopy(*this, Measures, measure, "Measure", RefreshMeasure);
}

bool MGroup::AddAngle(MAngle& angle) {
  return AddCopy(*this, Angles, angle, "MAngle", RefreshAngle);
}

bool MGroup::AddViewPort(MViewPort& viewport) {
  return AddCopy<MViewPort>(*this, ViewPorts, viewport, "MViewPort", nullptr);
}
