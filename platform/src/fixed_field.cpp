#include "platform/fixed_field.h"

#include <cstdint>
#include <cstring>

namespace {

// Local, so that the walk below inlines it.
bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of the run of bytes below 0x80 at the start, eight bytes at a time.
size_t AsciiPrefix(const char* text, size_t length) {
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  size_t end = 0;
  for (uint64_t block; end + sizeof block <= length; end += sizeof block) {
    memcpy(&block, text + end, sizeof block);
    if ((block & kHighBits) != 0) {
      break;
    }
  }
  while (end < length && static_cast<unsigned char>(text[end]) < 0x80) {
    ++end;
  }
  return end;
}

// Bytes of text that fit in limit bytes without cutting a double-byte character in two.
size_t WholeCharacterBytes(std::string_view text, size_t limit) {
  // Bytes below 0x80 are characters of one byte.
  size_t end = AsciiPrefix(text.data(), limit);
  while (end < limit) {
    size_t width = IsLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > limit) {
      break;
    }
    end += width;
  }
  return end;
}

}  // namespace

bool IsSjisLeadByte(unsigned char c) {
  return IsLeadByte(c);
}

void CopyField(char* field, size_t size, std::string_view text) {
  if (size == 0) {
    return;
  }
  size_t limit = text.size() < size - 1 ? text.size() : size - 1;
  size_t length = WholeCharacterBytes(text, limit);
  memmove(field, text.data(), length);
  memset(field + length, 0, size - length);
}
