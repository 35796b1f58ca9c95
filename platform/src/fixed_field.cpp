#include "platform/fixed_field.h"

#include <cstring>

namespace {

// Bytes of text that fit in limit bytes without cutting a double-byte character in two.
size_t WholeCharacterBytes(std::string_view text, size_t limit) {
  size_t end = 0;
  while (end < limit) {
    size_t width = IsSjisLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > limit) {
      break;
    }
    end += width;
  }
  return end;
}

}  // namespace

bool IsSjisLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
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

size_t FieldLength(const char* field, size_t size) {
  const void* end = memchr(field, 0, size);
  return end == nullptr ? size : static_cast<const char*>(end) - field;
}
