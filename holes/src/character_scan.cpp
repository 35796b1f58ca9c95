#include "character_scan.h"

#include "platform/fixed_field.h"

size_t CharacterWidth(std::string_view text, size_t i) {
  return i + 1 < text.size() && IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
}

size_t FindWholeCharacters(std::string_view text, std::string_view word) {
  if (word.empty()) {
    return std::string_view::npos;
  }
  for (size_t i = 0; i + word.size() <= text.size(); i += CharacterWidth(text, i)) {
    if (text.compare(i, word.size(), word) == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}
