// Lookup caches of a group: where each name first occurs in each searched array, the state of
// the incremental dimension refresh and the first free automatic names of the document.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/group.h"
#include "platform/fixed_field.h"
#include "platform/hash_marks.h"
#include "tangrel/record_codes.h"

// The searched arrays, in lookup order.
enum NamedArray {
  kPointArray,
  kCircleArray,
  kLineArray,
  kTextArray,
  kGroupArray,
  kSplineArray,
  kBezierArray,
  kDrewArray,
  kMeasureArray,
  kAngleArray,
  kViewPortArray,
  kNamedArrayCount
};

// Calls f(array, slot, type code) for the searched arrays in lookup order until f returns true;
// returns whether one did.
template <typename Group, typename F>
bool VisitNamedArrays(Group& g, F&& f) {
  return f(g.Points, kPointArray, kPointCode) || f(g.Circles, kCircleArray, kCircleCode) ||
         f(g.Lines, kLineArray, kLineCode) || f(g.Texts, kTextArray, kTextCode) ||
         f(g.Groups, kGroupArray, kGroupCode) || f(g.Splines, kSplineArray, kSplineCode) ||
         f(g.Beziers, kBezierArray, kBezierCode) || f(g.Drews, kDrewArray, kDrewCode) ||
         f(g.Measures, kMeasureArray, kMeasureCode) || f(g.Angles, kAngleArray, kAngleCode) ||
         f(g.ViewPorts, kViewPortArray, kViewPortCode);
}

// A 64-bit hash of a name, eight bytes at a time; its low bits are as mixed as its high bits.
inline uint64_t HashName(std::string_view name) {
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ name.size();
  size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, name.data() + i, 8);
    hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 31;
  }
  uint64_t tail = 0;
  for (size_t shift = 0; i < name.size(); ++i, shift += 8) {
    tail |= uint64_t{static_cast<unsigned char>(name[i])} << shift;
  }
  hash = (hash ^ tail) * 0x94D049BB133111EBull;
  return hash ^ (hash >> 29) ^ (hash >> 47);
}

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return HashName(s); }
};

// The lowest index of every name in one array, caught up with the array on each lookup: items
// appended since are indexed, and a changed stamp (items removed or replaced) rebuilds it. The
// names stay in the array: the index holds their hashes and indexes in an open-addressed table.
// A name's entry waits outside the table until a lookup needs the table, so that the table's
// cache misses of many entries overlap; a bit per hash, set for every entry, tells most of the
// names that have none without a look into the table.
class NameIndex {
 public:
  template <typename T>
  int Find(const MARRY<T>& array, std::string_view name) {
    Sync(array);
    const uint64_t hash = HashName(name);
    bool renamed = false;
    int found = Probe(array, name, hash, renamed);
    if (found < 0 && renamed) {
      // An item of the same hash bears another name than when it was indexed: it was renamed
      // in place, so index the array afresh.
      Stamp = 0;
      Sync(array);
      found = Probe(array, name, hash, renamed);
    }
    return found;
  }

 private:
  struct Slot {
    uint64_t hash = 0;
    int index = -1;  // -1: empty
  };

  // The index of the first slot of name's probe sequence that holds it, -1 when none does;
  // renamed tells whether a slot of the same hash held another name.
  template <typename T>
  int Probe(const MARRY<T>& array, std::string_view name, uint64_t hash, bool& renamed) {
    if (!Marks.Marked(hash)) {
      return -1;
    }
    Settle();
    const size_t mask = Slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = Slots[at];
      if (slot.index < 0) {
        return -1;
      }
      if (slot.hash == hash) {
        if (FieldText(array.Data[slot.index].Name) == name) {
          return slot.index;
        }
        renamed = true;
      }
    }
  }

  template <typename T>
  void Sync(const MARRY<T>& array) {
    if (Stamp != array.Stamp() || array.Count < Indexed) {
      Empty();
      Stamp = array.Stamp();
    }
    for (; Indexed < array.Count; ++Indexed) {
      std::string_view name = FieldText(array.Data[Indexed].Name);
      const uint64_t hash = HashName(name);
      bool renamed = false;
      if (Probe(array, name, hash, renamed) < 0) {
        Wait(hash, Indexed);
      }
    }
    if (Waiting.size() >= kSettledTogether) {
      Settle();
    }
  }

  // Entries that wait before the table takes them together.
  static constexpr size_t kSettledTogether = 64;

  // Forgets every name.
  void Empty();
  // Room for names entries with at least half of the slots free.
  void Reserve(int names);
  // Stores index in the first free slot of hash's probe sequence.
  void Insert(uint64_t hash, int index);
  // Gives the entry of index its mark; the table takes it at the next Settle.
  void Wait(uint64_t hash, int index);
  // Moves the waiting entries into the table.
  void Settle();

  std::vector<Slot> Slots;    // a power of two of them, or none
  std::vector<Slot> Waiting;  // entries not in Slots yet, in index order
  HashMarks Marks;            // the hashes of every entry
  uint64_t Stamp = 0;
  int Indexed = 0;
};

// Which dimension array a pending record lives in.
enum DimensionArray : uint8_t { kDrews, kMeasures, kAngles };

struct PendingRecord {
  DimensionArray array;
  int index;
};

// What the incremental refresh knows: the stamps and counts of the arrays at the last refresh
// and, by name, the records whose references a newly added entity of that name could change.
struct RefreshState {
  bool valid = false;
  uint64_t stamps[6] = {};  // points, circles, lines, drews, measures, angles
  int seen[3] = {};         // points, circles, lines looked at
  int done[3] = {};         // drews, measures, angles refreshed
  std::unordered_map<std::string, std::vector<PendingRecord>, NameHash, std::equal_to<>> pending;
};

// Automatic names of the document kinds that count from 0 on every call: all names below
// firstFree[kind] were taken when every searched array still had the stamps summed in stamp.
struct FreeNameHints {
  uint64_t stamp = 0;
  int firstFree[7] = {};
};

class GroupIndex {
 public:
  NameIndex names[kNamedArrayCount];
  RefreshState refresh;
  FreeNameHints hints;
};

struct NameHit {
  int type = 0;  // type code of the array holding the name, 0 when none does
  int index = -1;
};

// The name lookup of FindEntityByName and TCal::GetNameKind, cursors included.
NameHit LookUpName(MGroup& group, std::string_view name);
