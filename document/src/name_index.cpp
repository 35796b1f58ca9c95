// The name index's table of slots.
#include <algorithm>

#include "group_index.h"

namespace {

constexpr size_t kFewestSlots = 16;

}  // namespace

void NameIndex::Empty() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  indexed_ = 0;
}

void NameIndex::Reserve(int names) {
  const size_t wanted = 2 * static_cast<size_t>(names);
  if (wanted <= slots_.size()) {
    return;
  }
  size_t size = std::max(kFewestSlots, slots_.size());
  while (size < wanted) {
    size *= 2;
  }
  std::vector<Slot> old(size);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.index >= 0) {
      Insert(slot.hash, slot.index);
    }
  }
}

void NameIndex::Insert(uint64_t hash, int index) {
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while (slots_[at].index >= 0) {
    at = (at + 1) & mask;
  }
  slots_[at] = Slot{hash, index};
}
