// Numbers for the entities of files that carry none.
#include <unordered_set>

#include "document/document.h"

namespace {

// Gives every item with No -1 the lowest number from base up that no other item holds; numbers
// given count as held, so the candidate only rises.
template <typename T>
void NumberArray(MARRY<T>& array, int base) {
  std::unordered_set<int> held;
  for (int i = 0; i < array.Count; ++i) {
    if (array.Data[i].No != -1) {
      held.insert(array.Data[i].No);
    }
  }
  int candidate = base;
  for (int i = 0; i < array.Count; ++i) {
    array.Now = i;
    if (array.Data[i].No != -1) {
      continue;
    }
    while (held.count(candidate) != 0) {
      ++candidate;
    }
    array.Data[i].No = candidate;
    held.insert(candidate);
  }
}

}  // namespace

int NumberEntities(MGroup& group) {
  NumberArray(group.Points, 0);
  NumberArray(group.Circles, 1000);
  NumberArray(group.Lines, 2000);
  NumberArray(group.Texts, 3000);
  NumberArray(group.Groups, 4000);
  NumberArray(group.Splines, 9000);
  NumberArray(group.Beziers, 24000);
  NumberArray(group.Drews, 5000);
  NumberArray(group.Measures, 6000);
  NumberArray(group.Angles, 7000);
  return 1;
}
