#include "document/group_size.h"

namespace {

// A copy of an empty array takes no storage.
template <typename T>
size_t ArrayBytes(const MARRY<T>& array) {
  return array.Count == 0 ? 0 : (static_cast<size_t>(array.Count) + 1) * sizeof(T);
}

size_t SplineBytes(const MARRY<MSpline>& splines) {
  size_t bytes = ArrayBytes(splines);
  for (int i = 0; i < splines.Count; ++i) {
    bytes += ArrayBytes(splines.Data[i].Spline::Points) + ArrayBytes(splines.Data[i].Arcs);
  }
  return bytes;
}

// The arrays of the group and of its members; a member's own record is a slot of Groups.
size_t ArraysBytes(const MGroup& group) {
  size_t bytes = ArrayBytes(group.Points) + ArrayBytes(group.Circles) + ArrayBytes(group.Lines) +
                 ArrayBytes(group.SLines) + ArrayBytes(group.Texts) + ArrayBytes(group.Groups) +
                 SplineBytes(group.Splines) + ArrayBytes(group.Beziers) + ArrayBytes(group.Drews) +
                 ArrayBytes(group.Measures) + ArrayBytes(group.Angles) +
                 ArrayBytes(group.ViewPorts);
  for (int i = 0; i < group.Groups.Count; ++i) {
    bytes += ArraysBytes(group.Groups.Data[i]);
  }
  return bytes;
}

}  // namespace

size_t GroupCopyBytes(const MGroup& group) {
  return sizeof(MGroup) + ArraysBytes(group);
}
