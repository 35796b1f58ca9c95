// The group-level add family: unique names from the group's counter, then a stored copy.
#include "document/dimension_refs.h"
#include "document/group.h"
#include "group_index.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "reference_refresh.h"

namespace {

constexpr int kGroupNameTries = 20000;

bool NameTaken(MGroup& group, const ObjList& record) {
  return LookUpName(group, FieldText(record.Name)).type != 0;
}

// An empty or taken name becomes pattern with the group's counter, which rises on every try.
// False when every name tried was taken; the element then keeps the last one.
bool NameInGroup(MGroup& group, ObjList& record, const char* pattern) {
  if (record.Name[0] != 0 && !NameTaken(group, record)) {
    return true;
  }
  for (int tries = 0; tries < kGroupNameTries; ++tries) {
    CopyField(record.Name, FormatText(pattern, group.NameCounter));
    ++group.NameCounter;
    if (!NameTaken(group, record)) {
      return true;
    }
  }
  return false;
}

// Names the element, stores it and re-links the dimension records to the grown array.
template <typename T>
bool AddReferenced(MGroup& group, MARRY<T>& array, T& element, const char* pattern) {
  if (!NameInGroup(group, element, pattern)) {
    return false;
  }
  array.Add(element);
  RefreshAfterChange(group);
  return true;
}

template <typename T>
bool AddPlain(MGroup& group, MARRY<T>& array, T& element, const char* pattern) {
  if (!NameInGroup(group, element, pattern)) {
    return false;
  }
  array.Add(element);
  return true;
}

// Names a copy of the record and stores it, refreshed against the group first when given.
template <typename T>
bool AddCopy(MGroup& group, MARRY<T>& array, const T& record, const char* pattern,
             void (*refresh)(MGroup&, T&)) {
  T copy;
  copy = record;
  if (!NameInGroup(group, copy, pattern)) {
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
  return AddReferenced(*this, Points, point, "Point%d");
}

bool MGroup::AddCircle(MCircle& circle) {
  return AddReferenced(*this, Circles, circle, "Circle%d");
}

bool MGroup::AddLine(MLine& line) {
  return AddReferenced(*this, Lines, line, "Line%d");
}

bool MGroup::AddSLine(MSLine& line) {
  return AddReferenced(*this, SLines, line, "SLine%d");
}

bool MGroup::AddText(MText& text) {
  return AddPlain(*this, Texts, text, "Text%d");
}

bool MGroup::AddSpline(MSpline& spline) {
  return AddPlain(*this, Splines, spline, "Splin%d");
}

bool MGroup::AddBezier(MBezier& curve) {
  return AddPlain(*this, Beziers, curve, "Bezier%d");
}

bool MGroup::AddGroup(MGroup& group) {
  return AddPlain(*this, Groups, group, "Group%d");
}

bool MGroup::AddDrew(MDrew& drew) {
  return AddCopy(*this, Drews, drew, "Drew%d", RefreshDrew);
}

bool MGroup::AddMeasure(MMeasure& measure) {
  return AddCopy(*this, Measures, measure, "Measure%d", RefreshMeasure);
}

bool MGroup::AddAngle(MAngle& angle) {
  return AddCopy(*this, Angles, angle, "MAngle%d", RefreshAngle);
}

bool MGroup::AddViewPort(MViewPort& viewport) {
  return AddCopy<MViewPort>(*this, ViewPorts, viewport, "MViewPort%d", nullptr);
}
