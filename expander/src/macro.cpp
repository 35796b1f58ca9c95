#include "expander/macro.h"

#include "keyword_tables.h"
#include "platform/fixed_field.h"

MACRO::MACRO()
    : Style{'#', true,
            "#*+-/=", "asin into value larger than 1 :", "da not same whilecount %d != %d :%d"} {}

void MACRO::FillKeywords(const KeywordNames& names) {
  for (int i = 0; i < kKeywordCount; ++i) {
    CopyField(Keywords[i], names[i]);
  }
}

int MACRO::FindKeyword(std::string_view text) {
  for (int i = 0; i <= kLastKeyword; ++i) {
    const std::string_view keyword = FieldText(Keywords[i]);
    if (keyword.empty()) {
      break;
    }
    if (keyword == text) {
      return i;
    }
  }
  return -1;
}

int MACRO::FindCallCode(std::string_view word) {
  for (int i = kFirstCallCode; i < kKeywordCount; ++i) {
    if (FieldText(Keywords[i]) == word) {
      return i - kFirstCallCode + 1;
    }
  }
  return 0;
}

bool MACRO::RefusesWord(std::string_view) {
  return false;
}
