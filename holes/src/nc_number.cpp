#include <cmath>
#include <cstdint>

#include "holes/nc_template.h"
#include "platform/number_text.h"

namespace {

// |value| × 10^decimals rounded to the nearest whole number, ties to even, as printf rounds the
// exact binary value; false when the result would not fit 64 bits.
bool ScaledMagnitude(double value, int decimals, uint64_t& scaled) {
  if (!std::isfinite(value) || decimals > 9) {
    return false;
  }
  int exponent;
  double fraction = std::frexp(std::fabs(value), &exponent);
  // |value| = mantissa × 2^shift exactly.
  uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  int shift = exponent - 53;
  unsigned __int128 product = mantissa;
  for (int i = 0; i < decimals; ++i) {
    product *= 10;
  }
  if (shift >= 0) {
    if (shift > 63 || (product >> (64 - shift)) != 0) {
      return false;
    }
    scaled = static_cast<uint64_t>(product << shift);
    return true;
  }
  int drop = -shift;
  if (drop >= 127) {
    scaled = 0;
    return true;
  }
  unsigned __int128 quotient = product >> drop;
  unsigned __int128 rest = product - (quotient << drop);
  unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
  if (rest > half || (rest == half && (quotient & 1) != 0)) {
    ++quotient;
  }
  if ((quotient >> 64) != 0) {
    return false;
  }
  scaled = static_cast<uint64_t>(quotient);
  return true;
}

// "%.*f" of the value: exact digits without going through printf for values that fit.
std::string FixedText(double value, int decimals) {
  uint64_t scaled;
  if (!ScaledMagnitude(value, decimals, scaled)) {
    return FormatText("%.*f", decimals, value);
  }
  char digits[32];
  char* end = digits + sizeof(digits);
  char* at = end;
  for (int i = 0; i < decimals; ++i) {
    *--at = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (decimals > 0) {
    *--at = '.';
  }
  do {
    *--at = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled != 0);
  if (std::signbit(value)) {
    *--at = '-';
  }
  return std::string(at, end);
}

}  // namespace

std::string FormatNumber(double value, int decimals) {
  if (value == 0) {
    return "0";
  }
  std::string text = FixedText(value, decimals < 0 ? 0 : decimals);
  size_t point = text.find('.');
  if (point == std::string::npos) {
    return text + ".0";
  }
  size_t last = text.find_last_not_of('0');
  text.erase(last == point ? point + 2 : last + 1);
  return text;
}

double FormattedValue(double value, int decimals) {
  const int places = decimals < 0 ? 0 : decimals;
  uint64_t scaled = 0;
  if (value == 0) {
    return 0;
  }
  // One division of two exact numbers gives the double nearest the decimal, as reading it does.
  if (ScaledMagnitude(value, places, scaled) && scaled < (uint64_t{1} << 53)) {
    constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double magnitude = static_cast<double>(scaled) / kPowers[places];
    return std::signbit(value) ? -magnitude : magnitude;
  }
  double read = value;
  ParseDouble(FormatNumber(value, decimals), read);
  return read;
}
