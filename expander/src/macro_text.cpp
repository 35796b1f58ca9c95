#include "macro_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "expander/macro_log.h"
#include "expander/token_slots.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

std::string_view View(std::span<const char> buffer) {
  return std::string_view(buffer.data(), FieldLength(buffer.data(), buffer.size()));
}

char CharAt(std::string_view text, size_t index) {
  return index < text.size() ? text[index] : '\0';
}

bool WriteText(std::span<char> buffer, std::string_view text) {
  if (text.size() >= buffer.size()) {
    return false;
  }
  CopyField(buffer.data(), buffer.size(), text);
  return true;
}

bool WriteValue(std::span<char> buffer, const std::string& printed) {
  if (WriteText(buffer, printed)) {
    return true;
  }
  LogWithText("value too long ", printed);
  return false;
}

bool ReadInt(std::string_view text, int& value) {
  long long number = 0;
  for (size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
    number = number * 10 + (text[i] - '0');
    if (number > INT_MAX) {
      return false;
    }
  }
  value = static_cast<int>(number);
  return true;
}

bool ReadSignedInt(std::string_view text, int& value) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    value = 0;
    return true;
  }
  const bool negative = text[start] == '-';
  if (text[start] == '-' || text[start] == '+') {
    ++start;
  }
  if (!ReadInt(text.substr(start), value)) {
    return false;
  }
  value = negative ? -value : value;
  return true;
}

namespace {

constexpr long long kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};
// Below this a scaled value converts to an integer and back exactly.
constexpr double kExactIntegers = 9007199254740992.0;

// "%.*lf" of a value that is exact in decimals digits after the point, as counters, halves and
// quarters are, without a general conversion; false for any other value.
bool PrintExactFixed(double value, int decimals, std::string& printed) {
  if (decimals < 0 || decimals >= static_cast<int>(std::size(kPowersOfTen))) {
    return false;
  }
  const long long scale = kPowersOfTen[decimals];
  const double scaled = value * static_cast<double>(scale);
  if (!(std::fabs(scaled) < kExactIntegers) || scaled != std::trunc(scaled) ||
      std::fma(value, static_cast<double>(scale), -scaled) != 0) {
    return false;
  }
  const long long units = static_cast<long long>(std::fabs(scaled));
  char text[32];
  char* end = text;
  if (std::signbit(value)) {
    *end++ = '-';
  }
  end = std::to_chars(end, text + sizeof text, units / scale).ptr;
  if (decimals > 0) {
    *end++ = '.';
    long long fraction = units % scale;
    for (int digit = decimals - 1; digit >= 0; --digit, fraction /= 10) {
      end[digit] = static_cast<char>('0' + fraction % 10);
    }
    end += decimals;
  }
  printed.assign(text, end);
  return true;
}

}  // namespace

std::string PrintFixed(double value, int decimals) {
  if (std::string printed; PrintExactFixed(value, decimals, printed)) {
    return printed;
  }
  // The longest fixed text of a double: 309 digits, a sign, a point and the decimals.
  char text[400];
  const auto printed =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return printed.ec == std::errc() ? std::string(text, printed.ptr) : std::string();
}

double ReadReal(std::string_view text) {
  // As read from a copy into a buffer: up to the first zero byte of at most 255 bytes.
  text = text.substr(0, std::min(text.size(), kTextBufferSize - 1));
  return LeadingDouble(text.substr(0, text.find('\0')));
}

void CollapseDoubleMinus(std::span<char> word) {
  const std::string_view text = View(word);
  if (CharAt(text, 1) == '-' && CharAt(text, 2) == '-') {
    const std::string rest(text.substr(3));
    CopyField(word.data() + 1, word.size() - 1, rest);
  }
}
