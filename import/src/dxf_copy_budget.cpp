// The budgets that the reader's copies of blocks and its port groups draw from.
#include "document/group_size.h"
#include "dxf_reader.h"

// A refused copy sets the budget to 0, so every later copy is refused too, even a small one.
bool TakeDxfCopyBudget(TDxfFile* reader, const MGroup& group) {
  size_t bytes = GroupCopyBytes(group);
  if (bytes > reader->CopyBudget) {
    reader->CopyBudget = 0;
    return false;
  }
  reader->CopyBudget -= bytes;
  return true;
}

// Each element and nested group counts once, plus each spline's points, nested groups recursively:
// two lines and a spline of five points make 8.
size_t DxfGroupRecords(const MGroup& group) {
  size_t records = static_cast<size_t>(group.Points.Count) + group.Circles.Count +
                   group.Lines.Count + group.Texts.Count + group.Splines.Count +
                   group.Beziers.Count + group.Groups.Count;
  for (int i = 0; i < group.Splines.Count; ++i) {
    records += group.Splines.Data[i].Spline::Points.Count;
  }
  for (int i = 0; i < group.Groups.Count; ++i) {
    records += DxfGroupRecords(group.Groups.Data[i]);
  }
  return records;
}

// Unlike DxfGroupRecords, this includes SLines, Drews, Measures, Angles and ViewPorts, but not
// nested groups themselves or spline points.
uint64_t DxfGroupElements(const MGroup& group) {
  uint64_t elements = static_cast<uint64_t>(group.Points.Count) + group.Circles.Count +
                      group.Lines.Count + group.SLines.Count + group.Texts.Count +
                      group.Splines.Count + group.Beziers.Count + group.Drews.Count +
                      group.Measures.Count + group.Angles.Count + group.ViewPorts.Count;
  for (int i = 0; i < group.Groups.Count; ++i) {
    elements += DxfGroupElements(group.Groups.Data[i]);
  }
  return elements;
}
