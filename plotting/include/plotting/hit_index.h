// A grid over the drawing's points, circles and lines that narrows a hit test to the entities
// near the cursor, so that a test on every mouse move does not visit the whole drawing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "document/document.h"

// Indices of the entities a hit test has to try, ascending within each kind.
struct HitCandidates {
  std::vector<int> Points;
  std::vector<int> Circles;
  std::vector<int> Lines;
};

class HitIndex {
 public:
  // Forgets the grid; the next query builds it again. Needed after entities were moved in place,
  // which the index cannot see (it sees other arrays, counts and removals).
  void Invalidate();

  // Every entity that may lie within reach of p: each whose box, widened by reach, holds p.
  // Entities without a finite box (unbounded lines, bad numbers) are always candidates.
  void Collect(const TCal& cal, const LPoint& p, double reach, HitCandidates& out);

 private:
  // What a point, circle or line array looked like when the grid was built.
  struct ArrayState {
    const void* Data = nullptr;
    int Count = -1;
    uint64_t Stamp = 0;
    friend bool operator==(const ArrayState&, const ArrayState&) = default;
  };
  using States = std::array<ArrayState, 3>;
  struct Box {
    double MinX;
    double MinY;
    double MaxX;
    double MaxY;
  };

  static States ArrayStatesOf(const TCal& cal);
  bool IsCurrent(const TCal& cal) const;
  void Build(const TCal& cal);
  // Sizes the grid to the boxes' extent and files each box in the cells it covers, or among the
  // entities always tried when it covers too many.
  void File(const std::vector<std::pair<uint32_t, Box>>& boxed);
  void CellRange(const Box& box, int& x0, int& y0, int& x1, int& y1) const;
  void CollectAll(const TCal& cal, HitCandidates& out) const;

  const TCal* Cal = nullptr;
  States Arrays;
  // Entities (kind and index packed) tried on every query.
  std::vector<uint32_t> Always;
  // Cell c holds Entries[CellStart[c]] .. Entries[CellStart[c + 1] - 1].
  std::vector<uint32_t> CellStart;
  std::vector<uint32_t> Entries;
  int Columns = 0;
  int Rows = 0;
  double Left = 0;
  double Bottom = 0;
  double CellWidth = 1;
  double CellHeight = 1;
  bool Built = false;
};
