// Registration in the document: document-wide names, numbers by kind, point names.
#include <string>

#include "document/document.h"
#include "group_index.h"
#include "numbered_name.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "reference_refresh.h"

namespace {

constexpr int kRegisterTries = 200000;

// The kinds whose automatic names count from 0 on every call.
enum LocalNameKind { kText, kGroup, kDrew, kMeasure, kAngle, kSpline, kBezier };

bool NameFree(TCal& doc, std::string_view name) {
  return LookUpName(doc, name).type == 0;
}

bool OwnNameKept(TCal& doc, const ObjList& record) {
  return record.Name[0] != 0 && NameFree(doc, FieldText(record.Name));
}

// The first free name from prefix and counter; the counter rises on every taken name. False
// when all the names tried are taken (the record keeps the last one).
bool NameFromCounter(TCal& doc, ObjList& record, std::string_view prefix, int& counter) {
  if (OwnNameKept(doc, record)) {
    return true;
  }
  for (int tries = 0; tries < kRegisterTries; ++tries) {
    SetNumberedName(record, prefix, counter);
    if (NameFree(doc, FieldText(record.Name))) {
      return true;
    }
    ++counter;
  }
  return false;
}

// Sum of the stamps of the searched arrays: it changes whenever one of them loses items.
uint64_t SearchedStamps(TCal& doc) {
  uint64_t sum = 0;
  VisitNamedArrays(doc, [&](auto& array, NamedArray, int) {
    sum += array.Stamp();
    return false;
  });
  return sum;
}

// The number of the first free name from prefix counting from 0, 0 for a free own name, -1
// when all the names tried are taken (the record keeps the last one). Names known to be taken
// since the last removal are skipped.
int NameFromZero(TCal& doc, ObjList& record, std::string_view prefix, LocalNameKind kind) {
  if (OwnNameKept(doc, record)) {
    return 0;
  }
  FreeNameHints& hints = doc.Index().hints;
  uint64_t stamp = SearchedStamps(doc);
  if (hints.stamp != stamp) {
    hints = FreeNameHints{stamp};
  }
  int& firstFree = hints.firstFree[kind];
  for (int n = firstFree; n < kRegisterTries; ++n) {
    SetNumberedName(record, prefix, n);
    if (NameFree(doc, FieldText(record.Name))) {
      firstFree = n + 1;
      return n;
    }
  }
  firstFree = kRegisterTries;
  SetNumberedName(record, prefix, kRegisterTries - 1);
  return -1;
}

void NamePoint(LPoint& point, const ObjList& owner, const char* pattern) {
  CopyField(point.Name, FormatText(pattern, std::string(FieldText(owner.Name)).c_str()));
}

void NamePoints(MPoint&) {}

void NamePoints(MCircle& circle) {
  NamePoint(circle.Org, circle, "%sOrg");
  NamePoint(circle.Ps, circle, "%sPs");
  NamePoint(circle.Pe, circle, "%sPe");
}

void NamePoints(MLine& line) {
  NamePoint(line.Ps, line, "%sPs");
  NamePoint(line.Pe, line, "%sPe");
}

void NamePoints(MSLine& line) {
  NamePoint(line.Ps, line, "%sPs");
  NamePoint(line.Pe, line, "%sPe");
}

// Points, circles, lines and SLines: named and numbered from the kind's counter.
template <typename T>
bool RegisterCounted(TCal& doc, MARRY<T>& array, T& record, std::string_view prefix, int& counter,
                     int base) {
  if (!NameFromCounter(doc, record, prefix, counter)) {
    return false;
  }
  record.No = base + counter;
  NamePoints(record);
  array.Add(record);
  doc.Modified = 1;
  ++counter;
  RefreshAfterChange(doc);
  return true;
}

// The other kinds: named from 0 and numbered by the number in the name.
template <typename T>
bool RegisterNumbered(TCal& doc, MARRY<T>& array, T& record, std::string_view prefix,
                      LocalNameKind kind, int base) {
  int n = NameFromZero(doc, record, prefix, kind);
  if (n < 0) {
    return false;
  }
  record.No = base + n;
  array.Add(record);
  doc.Modified = 1;
  return true;
}

}  // namespace

int TCal::GetNameKind(const char* name) {
  return LookUpName(*this, name == nullptr ? "" : name).type;
}

bool TCal::RegisterPoint(MPoint& point) {
  return RegisterCounted(*this, Points, point, "point", PointCounter, 0);
}

bool TCal::RegisterCircle(MCircle& circle) {
  return RegisterCounted(*this, Circles, circle, "circle", CircleCounter, 1000);
}

bool TCal::RegisterLine(MLine& line) {
  return RegisterCounted(*this, Lines, line, "line", LineCounter, 2000);
}

bool TCal::RegisterSLine(MSLine& line) {
  return RegisterCounted(*this, SLines, line, "sline", LineCounter, 2000);
}

bool TCal::RegisterText(MText& text) {
  return RegisterNumbered(*this, Texts, text, "text", kText, 3000);
}

bool TCal::RegisterGroup(MGroup& group) {
  return RegisterNumbered(*this, Groups, group, "group", kGroup, 4000);
}

bool TCal::RegisterDrew(MDrew& drew) {
  return RegisterNumbered(*this, Drews, drew, "drew", kDrew, 5000);
}

bool TCal::RegisterMeasure(MMeasure& measure) {
  return RegisterNumbered(*this, Measures, measure, "mesur", kMeasure, 6000);
}

bool TCal::RegisterAngle(MAngle& angle) {
  return RegisterNumbered(*this, Angles, angle, "angle", kAngle, 7000);
}

bool TCal::RegisterSpline(MSpline& spline) {
  return RegisterNumbered(*this, Splines, spline, "spline", kSpline, 9000);
}

bool TCal::RegisterBezier(MBezier& curve) {
  return RegisterNumbered(*this, Beziers, curve, "Bezier", kBezier, 24000);
}
