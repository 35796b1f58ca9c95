// References from dimension records to the entities they annotate.
#pragma once

#include <cstdint>

// What a reference designates.
enum class RefKind : uint8_t {
  None,       // unresolved
  Point,      // an item of MGroup::Points
  Circle,     // an item of MGroup::Circles
  Line,       // an item of MGroup::Lines
  LineStart,  // Ps of an item of MGroup::Lines
  LineEnd,    // Pe of an item of MGroup::Lines
  FootPoint,  // the measure's own FootPoint
};

// A kind and an index into the group's array of that kind, with the array's stamp at the time the
// index was taken: once the array loses or replaces items the reference no longer leads anywhere
// until it is refreshed by name.
struct EntityRef {
  RefKind Kind = RefKind::None;
  int Index = -1;
  uint64_t Stamp = 0;
};
