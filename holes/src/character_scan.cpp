#include "character_scan.h"

#include "platform/fixed_field.h"

size_t CharacterWidth(std::string_view text, size_t i) {
  return i + 1 < text.size() && IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
}

size_t FindWholeCharacters(std::string_view text, std::string_view word) {
  if (word.empty()) {
    return std::string_view::npos;
  }
  // Walks character boundaries only as far as the next byte match, which is accepted when a
  // boundary lands on it.
  size_t boundary = 0;
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    while (boundary < at) {
      boundary += CharacterWidth(text, boundary);
    }
    if (boundary == at) {
      return at;
    }
  }
  return std::string_view::npos;
}
