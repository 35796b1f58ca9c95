// Lookup caches of a group: where each name first occurs in each searched array, the state of
// the incremental dimension refresh and the first free automatic names of the document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/group.h"
#include "platform/fixed_field.h"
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

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

using NameMap = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

// The lowest index of every name in one array, caught up with the array on each lookup: items
// appended since are indexed, and a changed stamp (items removed or replaced) rebuilds it.
class NameIndex {
 public:
  template <typename T>
  int Find(const MARRY<T>& array, std::string_view name) {
    Sync(array);
    auto it = first_.find(name);
    if (it == first_.end()) {
      return -1;
    }
    if (FieldText(array.Data[it->second].Name) != name) {
      // Renamed in place since it was indexed: index the array afresh.
      stamp_ = 0;
      Sync(array);
      it = first_.find(name);
      return it == first_.end() ? -1 : it->second;
    }
    return it->second;
  }

 private:
  template <typename T>
  void Sync(const MARRY<T>& array) {
    if (stamp_ != array.Stamp() || array.Count < indexed_) {
      first_.clear();
      indexed_ = 0;
      stamp_ = array.Stamp();
    }
    for (; indexed_ < array.Count; ++indexed_) {
      first_.try_emplace(std::string(FieldText(array.Data[indexed_].Name)), indexed_);
    }
  }

  NameMap first_;
  uint64_t stamp_ = 0;
  int indexed_ = 0;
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
