/*
 * Copying of tool and machining records, and clearing of a job.
 */
#include "holes/hole_records.h"

TTOOL& TTOOL::operator=(const TTOOL& other) {
  Id = other.Id;
  T = other.T;
  Type = other.Type;
  D = other.D;
  Name = other.Name;
  Diameter = other.Diameter;
  Value = other.Value;
  return *this;
}

THOLE& THOLE::operator=(const THOLE& other) {
  if (this != &other) {
    Drilling = other.Drilling;
    Points = other.Points;
    // HasPoints is not copied, so the target keeps its own.
    Checked = other.Checked;
  }
  return *this;
}

void ClearWork(WORK& work) {
  work.Holes.Items.Clear();
  work.Tools.Items.Clear();
  work.FileName.clear();
  // CalName and Post are left as they are.
  work.Modified = false;
}
