// Bounded copies into fixed-size character fields of records.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Copies at most size-1 bytes and terminates; never splits a Shift_JIS double-byte character.
void CopyField(char* field, size_t size, std::string_view text);

template <size_t N>
void CopyField(char (&field)[N], std::string_view text) {
  CopyField(field, N, text);
}

// Length of a field's text, never reading past the field; inline, as it runs for every token.
inline size_t FieldLength(const char* field, size_t size) {
  const void* end = std::memchr(field, 0, size);
  return end == nullptr ? size : static_cast<const char*>(end) - field;
}

template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, FieldLength(field, N));
}

// True when byte c starts a Shift_JIS double-byte character.
bool IsSjisLeadByte(unsigned char c);
