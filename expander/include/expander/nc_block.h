// An NC block parsed for the modal check, and the tool position it moves.
#pragma once

#include <string_view>

#include "expander/token_slots.h"

struct NCBLOCK {
  // Cleared before each block.
  double X = 0;
  double Y = 0;
  double Z = 0;
  bool XGiven = false;
  bool YGiven = false;
  bool ZGiven = false;
  double I = 0;
  double J = 0;
  double K = 0;
  double R = 0;
  // G28 or G30 in this block: its axis values are absolute.
  int ReferenceReturn = 0;
  // Kept between blocks.
  int Motion = 0;         // 0 to 3
  int DistanceMode = 90;  // 90 absolute, 91 incremental
  int CannedCycle = 80;   // the last G71 to G89; 80 none
  int Plane = 17;         // 17, 18 or 19

  // Sets the kept groups to their start values.
  void Init();
  // Clears the fields of one block.
  void Clear();
};

// Absolute tool position.
struct NCPOS {
  double X = 0;
  double Y = 0;
  double Z = 0;

  // Back to the origin; every run starts there.
  void Reset();
};

// Clears the block and parses every token up to the first empty one.
void ParseBlock(const TokenSlots& slots, NCBLOCK& block);
// By the word's letter; integer words (D, E, F, H, L, M, N, O, P, S, T, "$"), comments and
// other tokens do not take part in the check.
void ParseWord(std::string_view word, NCBLOCK& block);
// Motion, plane, distance mode, reference return and canned cycle; a G word with a decimal
// point has no effect.
void ParseGWord(std::string_view word, NCBLOCK& block);
// Axis, centre-offset and radius words; a number without a decimal point is in thousandths.
void ParseRealWord(std::string_view word, NCBLOCK& block);
