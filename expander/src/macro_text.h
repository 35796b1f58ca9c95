// Small text helpers of the interpreter: character classes, bounded writes, number reading.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Room for a whole source line and its terminating zero.
inline constexpr size_t kTextBufferSize = 256;
// The buffer an assignment joins its expression into.
inline constexpr size_t kExpressionSize = 255;

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool IsPrintable(char c) {
  return c >= 0x20 && c <= 0x7e;
}

// The zero-terminated text in a buffer, never reading past it.
std::string_view View(std::span<const char> buffer);
// Character at index, or 0 past the text's end.
char CharAt(std::string_view text, size_t index);
// Replaces the buffer's text; false, writing nothing, when the text does not fit.
bool WriteText(std::span<char> buffer, std::string_view text);
// Writes the printed value; logs "value too long " and fails when it does not fit.
bool WriteValue(std::span<char> buffer, const std::string& printed);
// Integer of the leading digits (0 when none); false when it does not fit an int.
bool ReadInt(std::string_view text, int& value);
// As atol: blanks, a sign and digits; false when it does not fit an int.
bool ReadSignedInt(std::string_view text, int& value);
// The value as "%.*lf" prints it, in any locale.
std::string PrintFixed(double value, int decimals);
// As atof: the leading number of the text, 0 when none.
double ReadReal(std::string_view text);
// 'X--5.0' becomes 'X5.0': a minus in front of a negative value.
void CollapseDoubleMinus(std::span<char> word);
