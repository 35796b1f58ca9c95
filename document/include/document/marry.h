// MARRY: the growable array of every record list, with its cursor and grow step.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "document/record_copy.h"

// Copies one item into an existing item; records that need more than assignment overload it.
template <typename T>
void ElementCopy(T& dst, const T& src) {
  dst = src;
}

// Raw storage for items; large blocks are backed by huge pages where the system offers them, so
// that filling them takes few page faults. Throws std::bad_alloc when memory runs out.
void* AllocateSlots(size_t bytes);
// Makes the count-th AllocateSlots of this thread from now (1: the next one) fail as if memory
// had run out; 0 turns that off. Lets a test see what a command leaves behind when memory runs
// out.
void FailSlotAllocation(int count);
// A large block grown to newBytes: copied into a kept block that has its pages already, else by
// moving its pages, not its bytes; null (the block left as it is) when either size is too small
// for that.
void* ResizeSlots(void* block, size_t bytes, size_t newBytes);
void FreeSlots(void* block, size_t bytes);
// The slots of storage that holds slots items of itemBytes once it grows: twice as many, four
// times as many for a block of mapped pages, whose pages take memory only once items reach them.
int GrownSlots(int slots, size_t itemBytes);

// A kind whose element copy writes every field but a few declares
//   void DefaultUncopiedFields(T& item);
// which gives those few their defaults in an item not made yet. A copy of such a kind is made
// without making the whole item new first: each byte of the new slot is written once.
template <typename T>
concept KnowsUncopiedFields = requires(T& item) {
  DefaultUncopiedFields(item);
};

// Makes a new item in the raw slot as the element copy of src makes it from a new item.
template <typename T>
void MakeCopy(T* slot, const T& src) {
  if constexpr (std::is_scalar_v<T>) {
    ::new (static_cast<void*>(slot)) T(src);
  } else if constexpr (KnowsUncopiedFields<T> && std::is_trivially_destructible_v<T>) {
    DefaultUncopiedFields(*slot);
    ElementCopy(*slot, src);
  } else {
    T* item = ::new (static_cast<void*>(slot)) T();
    try {
      ElementCopy(*item, src);
    } catch (...) {
      // The slot stays raw when the copy ran out of memory.
      item->~T();
      throw;
    }
  }
}

// Makes the item, of a kind that needs no destructor, again as its element copy into a new item
// would: the fields that the copy leaves get their defaults, the coordinates are snapped.
template <typename T>
void RenewItem(T& item) {
  static_assert(std::is_trivially_destructible_v<T>);
  if constexpr (!std::is_scalar_v<T>) {
    alignas(T) unsigned char fresh[sizeof(T)];
    MakeCopy(reinterpret_cast<T*>(fresh), item);
    std::memcpy(static_cast<void*>(&item), fresh, sizeof(T));
  }
}

// Makes a new item in the raw slot that is src bit for bit. Kinds that own storage (those with a
// destructor to run) make their replica through ReplicateItem(T& item, const T& src), which
// their own header declares.
template <typename T>
void MakeReplica(T* slot, const T& src) {
  if constexpr (std::is_scalar_v<T>) {
    ::new (static_cast<void*>(slot)) T(src);
  } else {
    T* item = ::new (static_cast<void*>(slot)) T();
    if constexpr (std::is_trivially_destructible_v<T>) {
      std::memcpy(static_cast<void*>(item), &src, sizeof(T));
    } else {
      try {
        ReplicateItem(*item, src);
      } catch (...) {
        item->~T();
        throw;
      }
    }
  }
}

// A value no other array has held: taken at construction and whenever items are removed or
// replaced, so that an index remembered together with it can be checked before it is used.
uint64_t NextArrayStamp();

// Count, Capacity, Step and the cursor Now behave as the callers see them: Add grows Capacity by
// Step, Assign leaves Count + 1 slots. The storage underneath grows geometrically, so n appends
// cost O(n) copies; items are copied only through ElementCopy, when the storage moves. Only the
// Capacity slots hold items: storage past them stays raw until Capacity reaches it, and a slot
// that receives a copy is made from that copy, not emptied first. An array assigned from an
// empty one takes its storage only when an item is added.
// Shrink an array only through Delete or Clear.
template <typename T>
struct MARRY {
  int Count = 0;
  int Capacity = 0;
  int Step = 5;
  int Now = 0;
  T* Data = nullptr;

  MARRY() : ContentStamp(NextArrayStamp()) {}
  MARRY(const MARRY& other) : MARRY() { Assign(other); }
  MARRY& operator=(const MARRY& other) {
    Assign(other);
    return *this;
  }
  ~MARRY() { Release(); }

  // Appends a copy of item (which may be an item of this array).
  void Add(const T& item);
  // Appends a new item and returns it, to be filled in place: no item is made first and copied.
  T& AddNew();
  // Adds Step slots.
  void Grow() { GrowBy(Step); }
  // Adds n slots.
  void GrowBy(int n);
  // Makes the storage hold at least slots items, so that growing up to them moves no item;
  // Count, Capacity and the items stay as they are.
  void Reserve(int slots);
  // Becomes an item-by-item copy of source, with one spare slot; Now 0; Step kept.
  void Assign(const MARRY& source);
  // Becomes a replica of source: its items bit for bit and its Count, Capacity, Step, Now and
  // storage as they are; the stamp stays its own, a new one when it held items. Unlike Assign,
  // which makes each item again through the element copy, the replica is what source is.
  void Replicate(const MARRY& source);
  // Appends copies of all items of source after Count.
  void Append(const MARRY& source);
  // Appends copies of the count items from items on, which lie outside this array, after Count:
  // a part of another array taken over without an Add for each item.
  void Append(const T* items, int count);
  // Removes one item, moving the later ones down; returns the new Count.
  int Delete(int index);
  // Releases the storage; Count, Capacity and Now 0; Step kept.
  void Clear();
  // Exchanges items, Count, Capacity, Now and stamp with other, without copying; Step stays.
  void Swap(MARRY& other);
  // Append, then Clear of source; an array without storage takes source's instead of copying.
  void AppendAndClear(MARRY& source);

  // Whether Add moves the items to new storage, each made again through the element copy.
  bool AddMoves() const {
    if (Count < Capacity) {
      return Count >= Slots;
    }
    return Step > 0 && Step <= INT_MAX - Capacity && Capacity + Step > Slots;
  }

  // Changes whenever items are removed or replaced (Delete, Clear, Assign).
  uint64_t Stamp() const { return ContentStamp; }

 private:
  void Release();
  // Moves the items into new storage of at least the given number of slots; the slots from Count
  // to Capacity are made new there.
  void Relocate(int slots);
  // Storage for one more item: Grow when Capacity is used up, else the slots Capacity promises.
  void MakeRoom();
  // Storage for at least slots items, grown at least as GrownSlots says: n items added one by one
  // move the items O(log n) times.
  void RoomFor(int slots);
  // Append of the n items item(0) to item(n - 1), each asked for once the storage has grown.
  template <typename Item>
  void AppendItems(int n, Item item);

  int Slots = 0;
  uint64_t ContentStamp;
};

template <typename T>
void MARRY<T>::Add(const T& item) {
  if (Count >= Capacity || Count >= Slots) {
    std::less<const T*> before;
    if (Data != nullptr && !before(&item, Data) && before(&item, Data + Slots)) {
      T copy;
      ElementCopy(copy, item);
      MakeRoom();
      ElementCopy(Data[Count], copy);
      ++Count;
      return;
    }
    MakeRoom();
  }
  ElementCopy(Data[Count], item);
  ++Count;
}

template <typename T>
T& MARRY<T>::AddNew() {
  if (Count >= Capacity || Count >= Slots) {
    MakeRoom();
  }
  return Data[Count++];
}

template <typename T>
void MARRY<T>::MakeRoom() {
  if (Count >= Capacity) {
    Grow();
  } else {
    Relocate(Capacity);
  }
}

template <typename T>
void MARRY<T>::RoomFor(int slots) {
  if (slots > Slots) {
    const int grown = GrownSlots(Slots, sizeof(T));
    Relocate(slots > grown ? slots : grown);
  }
}

template <typename T>
void MARRY<T>::GrowBy(int n) {
  if (n <= 0 || n > INT_MAX - Capacity) {
    return;
  }
  RoomFor(Capacity + n);
  std::uninitialized_value_construct_n(Data + Capacity, n);
  Capacity += n;
}

template <typename T>
void MARRY<T>::Reserve(int slots) {
  if (slots > Slots) {
    Relocate(slots);
  }
}

template <typename T>
void MARRY<T>::Assign(const MARRY& source) {
  if (&source == this) {
    return;
  }
  int slots = source.Count + 1;
  if (source.Count == 0) {
    // An empty copy takes no storage until an item is added: copies of groups hold many.
    Release();
  } else if (Data != nullptr && slots <= Slots && Slots <= 2 * slots) {
    // Storage of about the right size is reused: its items become new ones again.
    std::destroy_n(Data, Capacity);
  } else {
    Release();
  }
  // Empty from here on, so that an allocation that fails leaves an empty array and no items
  // made but not counted.
  ContentStamp = NextArrayStamp();
  Now = 0;
  Count = 0;
  Capacity = 0;
  if (source.Count != 0 && Data == nullptr) {
    Data = static_cast<T*>(AllocateSlots(sizeof(T) * slots));
    Slots = slots;
  }
  for (int i = 0; i < source.Count; ++i) {
    MakeCopy(Data + i, source.Data[i]);
    Capacity = i + 1;
  }
  if (Data != nullptr) {
    ::new (static_cast<void*>(Data + source.Count)) T();
  }
  Count = source.Count;
  Capacity = slots;
}

template <typename T>
void MARRY<T>::Replicate(const MARRY& source) {
  if (&source == this) {
    return;
  }
  // An array that held no item keeps its stamp: its items are only added.
  if (Count != 0) {
    ContentStamp = NextArrayStamp();
  }
  Release();
  Now = 0;
  Count = 0;
  Capacity = 0;
  if (source.Data != nullptr) {
    Data = static_cast<T*>(AllocateSlots(sizeof(T) * source.Slots));
    Slots = source.Slots;
    for (int i = 0; i < source.Capacity; ++i) {
      MakeReplica(Data + i, source.Data[i]);
      Capacity = i + 1;
    }
  }
  // An array assigned from an empty one holds Capacity without storage.
  Capacity = source.Capacity;
  Count = source.Count;
  Step = source.Step;
  Now = source.Now;
}

template <typename T>
void MARRY<T>::Append(const MARRY& source) {
  AppendItems(source.Count, [&](int i) -> const T& { return source.Data[i]; });
}

template <typename T>
void MARRY<T>::Append(const T* items, int count) {
  AppendItems(count, [&](int i) -> const T& { return items[i]; });
}

template <typename T>
template <typename Item>
void MARRY<T>::AppendItems(int n, Item item) {
  if (n <= 0 || n > INT_MAX - Capacity) {
    return;
  }
  // Capacity grows by n as with GrowBy, but the slots past it are made from their copies, not
  // made new and then copied into.
  const int capacity = Capacity;
  RoomFor(capacity + n);
  for (int i = 0; i < n; ++i) {
    T* slot = Data + Count + i;
    if (Count + i < Capacity) {
      ElementCopy(*slot, item(i));
    } else {
      MakeCopy(slot, item(i));
      Capacity = Count + i + 1;
    }
  }
  std::uninitialized_value_construct_n(Data + Capacity, capacity + n - Capacity);
  Capacity = capacity + n;
  Count += n;
}

template <typename T>
int MARRY<T>::Delete(int index) {
  if (index < 0 || index >= Count) {
    return Count;
  }
  for (int j = index; j < Count - 1; ++j) {
    ElementCopy(Data[j], Data[j + 1]);
  }
  --Count;
  if (Now > Count) {
    Now = Count;
  }
  ContentStamp = NextArrayStamp();
  return Count;
}

template <typename T>
void MARRY<T>::Clear() {
  Release();
  ContentStamp = NextArrayStamp();
  Now = 0;
  Count = 0;
  Capacity = 0;
}

template <typename T>
void MARRY<T>::Swap(MARRY& other) {
  std::swap(Count, other.Count);
  std::swap(Capacity, other.Capacity);
  std::swap(Now, other.Now);
  std::swap(Data, other.Data);
  std::swap(Slots, other.Slots);
  std::swap(ContentStamp, other.ContentStamp);
}

template <typename T>
void MARRY<T>::AppendAndClear(MARRY& source) {
  if (&source == this) {
    return;
  }
  if (Data != nullptr || Capacity != 0 || source.Count == 0) {
    Append(source);
    source.Clear();
    return;
  }
  // Capacity ends at the source's Count, as after Append: the spare slots stop holding items.
  std::destroy(source.Data + source.Count, source.Data + source.Capacity);
  Data = source.Data;
  Slots = source.Slots;
  Count = source.Count;
  Capacity = source.Count;
  source.Data = nullptr;
  source.Slots = 0;
  source.Clear();
}

template <typename T>
void MARRY<T>::Release() {
  if (Data == nullptr) {
    return;
  }
  std::destroy_n(Data, Capacity);
  FreeSlots(Data, sizeof(T) * Slots);
  Data = nullptr;
  Slots = 0;
}

template <typename T>
void MARRY<T>::Relocate(int slots) {
  // Items that need no destructor may change places bytewise: a large block then grows by
  // remapping, without holding the old and the new block at once, and each item is made again
  // in place as the copy would make it.
  if constexpr (std::is_trivially_destructible_v<T>) {
    if (Data != nullptr) {
      if (void* moved = ResizeSlots(Data, sizeof(T) * Slots, sizeof(T) * slots)) {
        Data = static_cast<T*>(moved);
        Slots = slots;
        for (int i = 0; i < Count; ++i) {
          RenewItem(Data[i]);
        }
        std::uninitialized_value_construct_n(Data + Count, Capacity - Count);
        return;
      }
    }
  }
  T* block = static_cast<T*>(AllocateSlots(sizeof(T) * slots));
  int made = 0;
  try {
    for (; made < Count; ++made) {
      MakeCopy(block + made, Data[made]);
    }
    std::uninitialized_value_construct_n(block + Count, Capacity - Count);
  } catch (...) {
    // An item that ran out of memory while being copied: the array stays as it was.
    std::destroy_n(block, made);
    FreeSlots(block, sizeof(T) * slots);
    throw;
  }
  Release();
  Data = block;
  Slots = slots;
}

// A point list and its up-to-date flag.
struct LPoints : MARRY<LPoint> {
  int Ready = 0;
};

// A list of numbers (weights, knots).
struct LDatas : MARRY<double> {};
