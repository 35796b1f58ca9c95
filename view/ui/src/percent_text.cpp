/*
 * Rewrites each "%%" code of a drawing text in a copy of it, one byte for one, so the result is as
 * long as the input.
 */
#include "percent_text.h"

std::string PercentSubstituted(std::string_view text) {
  std::string result(text);
  for (size_t i = 0; i + 1 < result.size(); ++i) {
    if (result[i] != '%' || result[i + 1] != '%') {
      continue;
    }
    // Example: "a%%d" becomes "a", a blank, 0x81 and 0x8B, which is still four bytes.
    result[i] = ' ';
    result[i + 1] = '\x81';
    if (i + 2 < result.size()) {
      char& next = result[i + 2];
      if (next == 'D' || next == 'd') {
        next = '\x8B';
      } else if (next == 'P' || next == 'p') {
        next = '\x7D';
      }
    }
    ++i;
  }
  return result;
}
