// The name index's table of slots.
#include <algorithm>

#include "group_index.h"

namespace {

constexpr size_t kFewestSlots = 16;
// A word of marks for eight slots: sixteen marks an entry once the table holds them, so that a
// name without an entry is taken for one about one time in 16.
constexpr size_t kSlotsPerMarkWord = 8;

}  // namespace

void NameIndex::Empty() {
  std::fill(Slots.begin(), Slots.end(), Slot{});
  Marks.Clear();
  Waiting.clear();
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

void NameIndex::Wait(uint64_t hash, int index) {
  Waiting.push_back(Slot{hash, index});
  if (Marks.Bits() == 0) {
    Marks.Reset(kFewestSlots / kSlotsPerMarkWord);
  }
  Marks.Mark(hash);
}

void NameIndex::Settle() {
  if (Waiting.empty()) {
    return;
  }
  const size_t slots = Slots.size();
  Reserve(Indexed);
  const size_t mask = Slots.size() - 1;
  for (const Slot& slot : Waiting) {
    __builtin_prefetch(&Slots[slot.hash & mask], 1);
  }
  for (const Slot& slot : Waiting) {
    Insert(slot.hash, slot.index);
  }
  Waiting.clear();
  if (Slots.size() != slots) {
    // Marks in proportion to the table again.
    Marks.Reset(Slots.size() / kSlotsPerMarkWord);
    for (const Slot& slot : Slots) {
      if (slot.index >= 0) {
        Marks.Mark(slot.hash);
      }
    }
  }
}
