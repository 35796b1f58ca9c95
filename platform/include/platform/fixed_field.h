// Bounded copies into fixed-size character fields of records.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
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

namespace fixed_field_detail {

inline constexpr uint64_t kLowBits = 0x0101010101010101ull;
inline constexpr uint64_t kHighBits = 0x8080808080808080ull;

// The high bits of the zero bytes of v; the lowest one is exact.
inline uint64_t ZeroBytes(uint64_t v) {
  return (v - kLowBits) & ~v & kHighBits;
}

// The first n bytes of v (n from 0 to 8), the others zero.
inline uint64_t FirstBytes(uint64_t v, unsigned n) {
  return n >= 8 ? v : v & ((uint64_t{1} << (8 * n)) - 1);
}

}  // namespace fixed_field_detail

// CopyField of the text of another field of the same size. A text of plain ASCII shorter than
// 16 bytes, as most names are, is copied as two words without a pass over its bytes.
template <size_t N>
void CopyFieldFrom(char (&field)[N], const char (&source)[N]) {
  using namespace fixed_field_detail;
  if constexpr (N > 16 && std::endian::native == std::endian::little) {
    uint64_t low;
    uint64_t high;
    std::memcpy(&low, source, 8);
    std::memcpy(&high, source + 8, 8);
    const uint64_t lowZeros = ZeroBytes(low);
    const uint64_t highZeros = ZeroBytes(high);
    if ((lowZeros | highZeros) != 0) {
      const unsigned length =
          lowZeros != 0 ? std::countr_zero(lowZeros) / 8 : 8 + std::countr_zero(highZeros) / 8;
      low = FirstBytes(low, length);
      high = length > 8 ? FirstBytes(high, length - 8) : 0;
      if (((low | high) & kHighBits) == 0) {
        std::memcpy(field, &low, 8);
        std::memcpy(field + 8, &high, 8);
        std::memset(field + 16, 0, N - 16);
        return;
      }
    }
  }
  CopyField(field, N, FieldText(source));
}

// True when byte c starts a Shift_JIS double-byte character.
bool IsSjisLeadByte(unsigned char c);
