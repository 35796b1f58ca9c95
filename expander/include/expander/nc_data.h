// The modal check of an NC block against the tool position.
#pragma once

#include "expander/nc_block.h"

// Results of NCDATA::Evaluate.
inline constexpr int kBlockUnchecked = 1;
inline constexpr int kBlockPassed = 2;
inline constexpr int kBlockFailed = -3;

// Results of NCDATA::ArcCentre.
inline constexpr int kArcOk = 0;
inline constexpr int kArcRadiusTooShort = -1;
inline constexpr int kArcWithoutRadius = -2;

struct ArcPoint {
  double First;
  double Second;
};

class NCDATA {
 public:
  // Moves the position by the block: kBlockUnchecked, kBlockPassed or kBlockFailed.
  int Evaluate(const NCBLOCK& block, NCPOS& position);
  // Whether an arc from start to end can be cut; direction 2 clockwise, 3 counter-clockwise.
  static int ArcCentre(int direction, ArcPoint start, ArcPoint end, ArcPoint offsets, double r);

 private:
  void KeepPrevious();
  // kBlockUnchecked when there is nothing to check, else kBlockPassed.
  int UpdatePosition();
  bool CheckArc() const;

  const NCBLOCK* Block = nullptr;
  NCPOS* Position = nullptr;
  double PreviousX = 0;
  double PreviousY = 0;
  double PreviousZ = 0;
};
