// The dialects' keyword tables and the indices the interpreter dispatches on.
#pragma once

#include <array>

#include "expander/macro.h"

using KeywordNames = std::array<const char*, kKeywordCount>;

extern const KeywordNames kFanucMeldasKeywords;
extern const KeywordNames kTosnacKeywords;

// Each value is a position in the keyword tables. Positions without an entry here, such as 2, 3
// and 5, hold names that nothing dispatches on.
enum KeywordIndex : int {
  kKeyAbs = 0,
  kKeyAtan = 1,
  kKeyCos = 4,
  kKeyFix = 7,
  kKeyFup = 8,
  kKeyGt = 9,
  kKeyGe = 10,
  kKeyGoto = 11,
  kKeyIf = 12,
  kKeySin = 13,
  kKeySqrt = 14,
  kKeyTan = 15,
  kKeyLt = 16,
  kKeyLe = 17,
  kKeyAnd = 19,
  kKeyExp = 20,
  kKeyAsin = 21,
  kKeyMod = 22,
  kKeyRound = 23,
  kKeyXor = 25,
  kKeyOr = 27,
  kKeyEq = 28,
  kKeyNe = 29,
  kKeyAcos = 30,
  // FindKeyword searches only positions 0 through this value.
  kLastKeyword = 30,
  // FindCallCode returns position minus 35, so G65 at 36 gives 1 and M02 at 46 gives 11.
  kFirstCallCode = 36,
};

// Call codes returned by MACRO::FindCallCode.
enum CallCode : int {
  // These numbers follow the order of the call words in the tables, starting from position 36.
  kCallMacro = 1,
  kCallModal = 2,
  kCallModalOnce = 3,
  kCallSub = 4,
  kCallSubM98 = 5,
  kCallReturnG23 = 6,
  kCallReturnG68 = 7,
  kCallReturnM99 = 8,
  kCallModalCancel = 9,
  kCallEndM30 = 10,
  kCallEndM02 = 11,
};
