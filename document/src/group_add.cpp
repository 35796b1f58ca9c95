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

// An empty or taken name becomes pattern with the group's counter, which rises on every try;
// after the last try the element keeps the last name tried.
void NameInGroup(MGroup& group, ObjList& record, const char* pattern) {
  if (record.Name[0] != 0 && !NameTaken(group, record)) {
    return;
  }
  for (int tries = 0; tries < kGroupNameTries; ++tries) {
    CopyField(record.Name, FormatText(pattern, group.NameCounter));
    ++group.NameCounter;
    if (!NameTaken(group, record)) {
      return;
    }
  }
}

// Names the element, stores it and re-links the dimension records to the grown array.
template <typename T>
void AddReferenced(MGroup& group, MARRY<T>& array, T& element, const char* pattern) {
  NameInGroup(group, element, pattern);
  array.Add(element);
  RefreshAfterChange(group);
}

template <typename T>
void AddPlain(MGroup& group, MARRY<T>& array, T& element, const char* pattern) {
  NameInGroup(group, element, pattern);
  array.Add(element);
}

// Names a copy of the record and stores it, refreshed against the group first when given.
template <typename T>
void AddCopy(MGroup& group, MARRY<T>& array, const T& record, const char* pattern,
             void (*refresh)(MGroup&, T&)) {
  T copy;
  copy = record;
  NameInGroup(group, copy, pattern);
  if (refresh != nullptr && !group.NoRefresh) {
    refresh(group, copy);
  }
  array.Add(copy);
}

}  // namespace

void MGroup::AddPoint(MPoint& point) {
  AddReferenced(*this, Points, point, "Point%d");
}

void MGroup::AddCircle(MCircle& circle) {
  AddReferenced(*this, Circles, circle, "Circle%d");
}

void MGroup::AddLine(MLine& line) {
  AddReferenced(*this, Lines, line, "Line%d");
}

void MGroup::AddSLine(MSLine& line) {
  AddReferenced(*this, SLines, line, "SLine%d");
}

void MGroup::AddText(MText& text) {
  AddPlain(*this, Texts, text, "Text%d");
}

void MGroup::AddSpline(MSpline& spline) {
  AddPlain(*this, Splines, spline, "Splin%d");
}

void MGroup::AddBezier(MBezier& curve) {
  AddPlain(*this, Beziers, curve, "Bezier%d");
}

void MGroup::AddGroup(MGroup& group) {
  AddPlain(*this, Groups, group, "Group%d");
}

void MGroup::AddDrew(MDrew& drew) {
  AddCopy(*this, Drews, drew, "Drew%d", RefreshDrew);
}

void MGroup::AddMeasure(MMeasure& measure) {
  AddCopy(*this, Measures, measure, "Measure%d", RefreshMeasure);
}

void MGroup::AddAngle(MAngle& angle) {
  AddCopy(*this, Angles, angle, "MAngle%d", RefreshAngle);
}

void MGroup::AddViewPort(MViewPort& viewport) {
  AddCopy<MViewPort>(*this, ViewPorts, viewport, "MViewPort%d", nullptr);
}
