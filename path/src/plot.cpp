/*
 * Holds a plot's drilling steps, named points and path elements, with copying, lookup by point or
 * name, and deletion. FindPoint leaves the index it stops at in Points.Now, and DeletePoint
 * deletes at that index.
 */
#include "path/plot.h"

#include <string_view>

#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "tangrel/record_codes.h"

// Starts with one default drilling step. Clear empties the steps without adding one back.
TPlot::TPlot() {
  Drilling.Steps.Add(TTOOLAT());
}

void TPlot::Clear() {
  Drilling.Steps.Clear();
  Drilling.Name = "DRILLING";
  Drilling.CallNo = 100;
  Points.Clear();
  Path.Lines.Clear();
  UseUpperLevel = 0;
}

void TPlot::Assign(const TPlot& other) {
  // Self-assignment returns at once, because Clear would otherwise empty the source before it is
  // read.
  if (&other == this) {
    return;
  }
  Clear();
  Drilling.Kind = other.Drilling.Kind;
  Drilling.CallNo = other.Drilling.CallNo;
  Drilling.Name = other.Drilling.Name;
  Drilling.Steps.Assign(other.Drilling.Steps);
  Points.Assign(other.Points);
  Path.Lines.Assign(other.Path.Lines);
  Path.Mark = other.Path.Mark;
  Path.Failed = other.Path.Failed;
  Mode = other.Mode;
  AssignPoint(StarPoint, other.StarPoint);
  UseUpperLevel = other.UseUpperLevel;
}

void TPlot::AddTrimLine(const TRIMLINE& element) {
  Path.Lines.Add(element);
}

// Searches from the last point back, so among duplicates the latest is found. With no match, Now
// ends at 0, or stays unchanged when there are no points.
int TPlot::FindPoint(const LPoint& point) {
  for (int i = Points.Count - 1; i >= 0; --i) {
    Points.Now = i;
    if (SamePoint(Points.Data[i], point)) {
      return 1;
    }
  }
  return 0;
}

// Points are searched before path labels, so a name used for both reports kPointCode. A null or
// unknown name gives 0.
int TPlot::GetNameKind(const char* name) const {
  if (name == nullptr) {
    return 0;
  }
  std::string_view wanted(name);
  for (int i = 0; i < Points.Count; ++i) {
    if (FieldText(Points.Data[i].Name) == wanted) {
      return kPointCode;
    }
  }
  for (int i = 0; i < Path.Lines.Count; ++i) {
    if (FieldText(Path.Lines.Data[i].Label) == wanted) {
      return kLineCode;
    }
  }
  return 0;
}

int TPlot::DeletePoint(const LPoint& point) {
  if (FindPoint(point) == 0) {
    return 0;
  }
  return Points.Delete(Points.Now);
}
