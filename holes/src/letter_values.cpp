/*
 * Reads the number written after a single letter in an NC line, for the keyword generators.
 */
#include "character_scan.h"
#include "holes/keyword_programs.h"
#include "platform/number_text.h"
#include "platform/write_failure.h"

namespace {

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

// A letter missing from the line counts as 0 and succeeds. Otherwise the number runs over digits,
// '-' and '.', so "X-1.5Y2" gives -1.5 for X. "I+5" stops at '+', which leaves empty number text
// for I.
bool ParseLetterValue(std::string_view line, char letter, double& value, std::string* error) {
  size_t at = FindWholeCharacters(line, std::string_view(&letter, 1));
  if (at == std::string_view::npos) {
    value = 0;
    return true;
  }
  size_t end = at + 1;
  while (end < line.size() && IsNumberCharacter(line[end])) {
    ++end;
  }
  std::string number(line.substr(at + 1, end - at - 1));
  if (!ParseDouble(number, value)) {
    return Fail(error, FormatText("'%s' is not a valid floating point value (letter %c)",
                                  number.c_str(), letter));
  }
  return true;
}
