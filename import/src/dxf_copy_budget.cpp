// The budgets that the reader's copies of blocks and its port groups draw from.
#include "dxf_reader.h"

namespace {

template <typename T>
size_t ArrayBytes(const MARRY<T>& array) {
  return (static_cast<size_t>(array.Count) + 1) * sizeof(T);
}

size_t SplineBytes(const MARRY<MSpline>& splines) {
  size_t bytes = ArrayBytes(splines);
  for (int i = 0; i < splines.Count; ++i) {
    bytes += ArrayBytes(splines.Data[i].Spline::Points) + ArrayBytes(splines.Data[i].Arcs);
  }
  return bytes;
}

// Storage of a deep copy of the group, its member groups included.
size_t GroupCopyBytes(const MGroup& group) {
  size_t bytes = sizeof(MGroup) + ArrayBytes(group.Points) + ArrayBytes(group.Circles) +
                 ArrayBytes(group.Lines) + ArrayBytes(group.SLines) + ArrayBytes(group.Texts) +
                 ArrayBytes(group.Groups) + SplineBytes(group.Splines) + ArrayBytes(group.Beziers) +
                 ArrayBytes(group.Drews) + ArrayBytes(group.Measures) + ArrayBytes(group.Angles) +
                 ArrayBytes(group.ViewPorts);
  for (int i = 0; i < group.Groups.Count; ++i) {
    bytes += GroupCopyBytes(group.Groups.Data[i]);
  }
  return bytes;
}

}  // namespace

bool TakeDxfCopyBudget(TDxfFile* reader, const MGroup& group) {
  size_t bytes = GroupCopyBytes(group);
  if (bytes > reader->CopyBudget) {
    return false;
  }
  reader->CopyBudget -= bytes;
  return true;
}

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
