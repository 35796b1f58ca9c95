/*
 * Sets up the interpreter's default style and looks up keywords and call words in the loaded
 * table. Keyword fields are fixed-size copies of a dialect table, filled by FillKeywords before
 * any lookup.
 */
#include "expander/macro.h"

#include "keyword_tables.h"
#include "platform/fixed_field.h"

MACRO::MACRO()
    : Style{'#', true,
            "#*+-/=", "asin into value larger than 1 :", "da not same whilecount %d != %d :%d"} {}

namespace {

// Whether the keyword field holds text; the first byte is looked at before the whole field.
bool KeywordIs(const char (&keyword)[kKeywordSize], std::string_view text) {
  // Comparing the first byte rejects most entries before the whole field is compared.
  return keyword[0] == (text.empty() ? '\0' : text[0]) && FieldText(keyword) == text;
}

}  // namespace

void MACRO::FillKeywords(const KeywordNames& names) {
  for (int i = 0; i < kKeywordCount; ++i) {
    CopyField(Keywords[i], names[i]);
  }
}

// A linear search over the function and relation keywords that stops at the first empty name.
// Returns the position, or -1.
int MACRO::FindKeyword(std::string_view text) {
  for (int i = 0; i <= kLastKeyword; ++i) {
    if (Keywords[i][0] == '\0') {
      break;
    }
    if (KeywordIs(Keywords[i], text)) {
      return i;
    }
  }
  return -1;
}

// Searches positions from kFirstCallCode to the end of the table. Returns a 1-based call code, or
// 0 when the word is no call.
int MACRO::FindCallCode(std::string_view word) {
  for (int i = kFirstCallCode; i < kKeywordCount; ++i) {
    if (KeywordIs(Keywords[i], word)) {
      return i - kFirstCallCode + 1;
    }
  }
  return 0;
}

// No word is refused here.
bool MACRO::RefusesWord(std::string_view) {
  return false;
}
