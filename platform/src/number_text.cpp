/*
 * Converts between numbers and text the same way under any locale. Parsing first tries exact fast
 * paths (ShortInteger and ShortDecimal, which read eight digits at a time on little-endian
 * machines). When those refuse, it checks the text's shape with DecimalNumberLength and converts
 * with from_chars, falling back to the C library in the C locale. Formatting and scanning switch
 * the calling thread to the C locale through CLocaleScope for the length of each call.
 */
#include "platform/number_text.h"

#include <locale.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/blank_characters.h"

namespace {

locale_t CLocale() {
  // Created once, on the first call, and shared by every CLocaleScope and every _l conversion
  // here.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

// Switches this thread to the C locale for the lifetime of the object.
class CLocaleScope {
 public:
  // uselocale changes only the calling thread and returns what it replaced; restoring that value
  // in the destructor lets scopes nest.
  CLocaleScope() : Previous(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(Previous); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t Previous;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
  }
  return i;
}

size_t SkipSign(std::string_view text, size_t i) {
  return i < text.size() && (text[i] == '+' || text[i] == '-') ? i + 1 : i;
}

// Length of the decimal number at the start of text ([sign] digits [. digits] [exponent]);
// 0 when there is none. Hexadecimal, "inf" and "nan" are not numbers here.
size_t DecimalNumberLength(std::string_view text, bool integerOnly) {
  size_t start = SkipSign(text, 0);
  size_t end = SkipDigits(text, start);
  size_t digits = end - start;
  if (!integerOnly && end < text.size() && text[end] == '.') {
    size_t fractionEnd = SkipDigits(text, end + 1);
    digits += fractionEnd - end - 1;
    end = fractionEnd;
  }
  // A lone sign, a lone "." or "-." has no digits, so the length is 0.
  if (digits == 0) {
    return 0;
  }
  // An exponent counts only with digits after it, so "2e" has length 1 and "2e+5" length 4.
  if (!integerOnly && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponentStart = SkipSign(text, end + 1);
    size_t exponentEnd = SkipDigits(text, exponentStart);
    if (exponentEnd > exponentStart) {
      end = exponentEnd;
    }
  }
  return end;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsSpaceOrTab(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpaceOrTab(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view SkipLeadingSpace(std::string_view view) {
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) {
    view.remove_prefix(1);
  }
  return view;
}

// from_chars takes no leading "+".
std::string_view WithoutPlus(std::string_view number) {
  return !number.empty() && number[0] == '+' ? number.substr(1) : number;
}

// The number is a checked decimal; from_chars is fast and knows no locale, strtod_l gives the
// C library's answer for values out of range.
double ToDouble(std::string_view number) {
  std::string_view digits = WithoutPlus(number);
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc() && end == digits.data() + digits.size()) {
    return value;
  }
  // strtod_l needs a NUL-terminated string, hence the copy. It is reached on a range error, or on
  // empty text, which from_chars rejects and strtod_l reads as 0.
  std::string copy(number);
  return strtod_l(copy.c_str(), nullptr, CLocale());
}

long long ToLongLong(std::string_view number) {
  std::string_view digits = WithoutPlus(number);
  long long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc() && end == digits.data() + digits.size()) {
    return value;
  }
  std::string copy(number);
  // On overflow strtoll_l clamps to LLONG_MIN or LLONG_MAX. FitsInt then rejects that value in
  // ParseInt, and LeadingInt clamps it.
  return strtoll_l(copy.c_str(), nullptr, 10, CLocale());
}

bool FitsInt(long long value) {
  return value >= INT_MIN && value <= INT_MAX;
}

// The value of the eight digits at p, read as one little-endian word; false when the eight bytes
// are not all digits.
bool EightDigits(const char* p, uint64_t& value) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ull;
  // A digit byte has high nibble 3, and adding 6 keeps that nibble 3 only when the low nibble is
  // at most 9. Both nibbles moved into one byte must therefore read 0x33.
  if (((word & kHighNibbles) | (((word + 0x0606060606060606ull) & kHighNibbles) >> 4)) !=
      0x3333333333333333ull) {
    return false;
  }
  word -= 0x3030303030303030ull;
  // Byte 0 becomes ten times the first digit plus the second, and byte 2 the next pair. The odd
  // bytes hold mixed pairs that are masked off below.
  word = word * 10 + (word >> 8);  // pairs of digits in every other byte
  // The pairs p0 to p3 in bytes 0, 2, 4 and 6 sum in the high half to p0*1000000 + p1*10000 +
  // p2*100 + p3, so "12345678" gives 12*1000000 + 34*10000 + 56*100 + 78.
  value = ((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
           ((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
          32;
  return true;
}

// Takes the run of digits at p into mantissa, eight at a time where it can; returns where it ends.
inline const char* AddDigits(const char* p, const char* end, uint64_t& mantissa) {
  if constexpr (std::endian::native == std::endian::little) {
    for (uint64_t eight; end - p >= 8 && EightDigits(p, eight); p += 8) {
      mantissa = mantissa * 100000000 + eight;
    }
  }
  // A byte below '0' wraps to a large unsigned value and ends the run, just as one above '9' does.
  for (unsigned digit; p < end && (digit = static_cast<unsigned char>(*p) - '0') <= 9; ++p) {
    mantissa = mantissa * 10 + digit;
  }
  return p;
}

}  // namespace

// Accepts only a '-' sign and at most nine digits, so the magnitude always fits an int. A tenth
// digit or a '+' returns 0, leaving the number to ParseInt's general path. Example: "-42" sets
// value to -42 and returns 3.
size_t ShortInteger(std::string_view text, int& value) {
  const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t end = start;
  int magnitude = 0;
  for (; end < text.size() && IsDigit(text[end]); ++end) {
    if (end - start == 9) {
      return 0;
    }
    magnitude = magnitude * 10 + (text[end] - '0');
  }
  if (end == start) {
    return 0;
  }
  value = start == 1 ? -magnitude : magnitude;
  return end;
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatTextV(format, args);
  va_end(args);
  return text;
}

std::string FormatTextV(const char* format, va_list args) {
  CLocaleScope scope;
  char buffer[256];
  va_list again;
  // The first vsnprintf consumes args, so a second pass needs its own copy.
  va_copy(again, args);
  int length = vsnprintf(buffer, sizeof buffer, format, args);
  std::string text;
  if (length >= 0 && static_cast<size_t>(length) < sizeof buffer) {
    text.assign(buffer, length);
  } else if (length >= 0) {
    text.resize(length);
    // The size plus one lets vsnprintf write its closing NUL into the string's own terminator
    // slot.
    vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

int ScanText(const char* text, const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  int result = vsscanf(text, format, args);
  va_end(args);
  return result;
}

// Returns the length read, or 0 when it refuses: no digits, more than 19 digits, an exponent, or a
// value it cannot divide exactly. Example: "1.50" gives mantissa 150 and scale 2, and 150 / 1e2 is
// 1.5.
size_t ShortDecimal(std::string_view text, double& value) {
  // Powers of ten that a double holds exactly.
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr uint64_t kExactMantissa = uint64_t{1} << 53;
  const char* const end = text.data() + text.size();
  const bool negative = !text.empty() && text[0] == '-';
  const char* p = text.data() + (negative ? 1 : 0);
  // The digits, with the point's place; more than 19 of them wrap around and are refused below.
  uint64_t mantissa = 0;
  const char* const whole = p;
  p = AddDigits(p, end, mantissa);
  size_t digits = p - whole;
  size_t scale = 0;
  if (p < end && *p == '.') {
    const char* const fraction = ++p;
    p = AddDigits(p, end, mantissa);
    scale = p - fraction;
    digits += scale;
  }
  if (digits == 0 || digits > 19 || (p < end && (*p == 'e' || *p == 'E'))) {
    return 0;
  }
  // Trailing fraction zeros are dropped to bring the mantissa within 2^53. "9007199254740993.0"
  // becomes 9007199254740993 with scale 0, which is still above 2^53 and is refused.
  while (mantissa > kExactMantissa && scale > 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    --scale;
  }
  if (mantissa > kExactMantissa || scale >= std::size(kExactPowers)) {
    return 0;
  }
  // Both operands are exact, so the one rounding of the division gives the nearest double.
  const double magnitude = static_cast<double>(mantissa) / kExactPowers[scale];
  value = negative ? -magnitude : magnitude;
  return p - text.data();
}

bool ParseDouble(std::string_view text, double& value) {
  std::string_view number = TrimBlanks(text);
  // The whole trimmed text must be consumed by the fast path. Otherwise, for example with an
  // exponent, the general path decides.
  if (double exact; !number.empty() && ShortDecimal(number, exact) == number.size()) {
    value = exact;
    return true;
  }
  // The whole text must be one decimal number. "1e999" passes this check but converts to infinity
  // and is refused below. On any failure value is left as it was.
  if (number.empty() || DecimalNumberLength(number, false) != number.size()) {
    return false;
  }
  double parsed = ToDouble(number);
  if (!std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool ParseInt(std::string_view text, int& value) {
  std::string_view number = TrimBlanks(text);
  if (int exact; !number.empty() && ShortInteger(number, exact) == number.size()) {
    value = exact;
    return true;
  }
  if (number.empty() || DecimalNumberLength(number, true) != number.size()) {
    return false;
  }
  long long parsed = ToLongLong(number);
  if (!FitsInt(parsed)) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

double LeadingDouble(const char* text) {
  return LeadingDouble(std::string_view(text));
}

double LeadingDouble(std::string_view text) {
  std::string_view view = SkipLeadingSpace(text);
  // A prefix is enough: " 3.5 m" gives 3.5. Text with an exponent falls through, and text with no
  // number gives 0.
  if (double exact; ShortDecimal(view, exact) > 0) {
    return exact;
  }
  double value = ToDouble(view.substr(0, DecimalNumberLength(view, false)));
  return std::isfinite(value) ? value : 0.0;
}

int LeadingInt(const char* text) {
  std::string_view view = SkipLeadingSpace(text);
  long long value = ToLongLong(view.substr(0, DecimalNumberLength(view, true)));
  // Out-of-range values clamp to INT_MIN or INT_MAX instead of failing.
  return FitsInt(value) ? static_cast<int>(value) : (value < 0 ? INT_MIN : INT_MAX);
}
