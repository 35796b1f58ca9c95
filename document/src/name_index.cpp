// The name index's table of slots.
#include <algorithm>

#include "group_index.h"

namespace {

constexpr size_t kFewestSlots = 16;

}  // namespace

void NameIndex::Empty() {
  std::fill(Slots.begin(), Slots.end(), Slot{});
  Indexed = 0;
}

void NameIndex::Reserve(int names) {
  const size_t wanted = 2 * static_cast<size_t>(names);
  if (wanted <= Slots.size()) {
    return;
  }
  size_t size = std::max(kFewestSlots, Slots.size());
  while (size < wanted) {
    size *= 2;
  }
  std::vector<Slot> old(size);
  old.swap(Slots);
  for (const Slot& slot : old) {
    if (slot.index >= 0) {
      Insert(slot.hash, slot.index);
    }
  }
}

void NameIndex::Insert(uint64_t hash, int index) {
  const size_t mask = Slots.size() - 1;
  size_t at = hash & mask;
  while (Slots[at].index >= 0) {
    at = (at + 1) & mask;
  }
  Slots[at] = Slot{hash, index};
}
