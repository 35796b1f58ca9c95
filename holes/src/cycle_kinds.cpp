/*
 * Classifies an NC template: it is a canned cycle when some "G" on a character boundary is
 * followed by two digits from 70 to 88 ("G81" gives 81), and it is tapping when "G74" or "G84"
 * starts on a boundary.
 */
#include "character_scan.h"
#include "holes/hole_program.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool IsCannedCycle(std::string_view code) {
  // Stepping by whole characters keeps the trail byte of a double-byte character from being read
  // as "G".
  for (size_t i = 0; i + 2 < code.size(); i += CharacterWidth(code, i)) {
    if (code[i] == 'G' && IsDigit(code[i + 1]) && IsDigit(code[i + 2])) {
      int number = (code[i + 1] - '0') * 10 + (code[i + 2] - '0');
      if (number >= 70 && number <= 88) {
        return true;
      }
    }
  }
  return false;
}

bool IsTapping(std::string_view code) {
  return FindWholeCharacters(code, "G74") != std::string_view::npos ||
         FindWholeCharacters(code, "G84") != std::string_view::npos;
}
