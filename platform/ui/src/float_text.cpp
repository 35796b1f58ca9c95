/*
 * Converts between doubles and text. FloatToStr rounds to 15 significant digits, then writes fixed
 * notation for exponents -5 to 14 and E notation otherwise, with trailing zeros cut. TryStrToFloat
 * checks a strict number grammar before parsing and rejects results that are not finite.
 */
#include "platform_ui/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/number_text.h"

namespace {

constexpr int kSignificantDigits = 15;

// Trailing zeros (and a bare point) of a fixed-point digit string removed.
std::string TrimFraction(std::string digits) {
  if (digits.find('.') == std::string::npos) {
    return digits;
  }
  // The string contains a '.', so this loop stops there at the latest and never empties it.
  while (digits.back() == '0') {
    digits.pop_back();
  }
  if (digits.back() == '.') {
    digits.pop_back();
  }
  return digits;
}

bool IsDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Skips a run of digits; returns how many there were.
qsizetype SkipDigits(const QString& text, qsizetype& at) {
  const qsizetype start = at;
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at - start;
}

// Sign, digits, optional point and digits (at least one digit in all), optional exponent.
bool IsNumberText(const QString& text) {
  // For example, "-1.5e3", ".5" and "5." pass, while ".", "e5", "1e" and "0x10" fail.
  qsizetype at = 0;
  if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
    ++at;
  }
  qsizetype digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == QLatin1Char('.')) {
    ++at;
    digits += SkipDigits(text, at);
  }
  if (digits == 0) {
    return false;
  }
  if (at < text.size() && (text[at] == QLatin1Char('e') || text[at] == QLatin1Char('E'))) {
    ++at;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
      ++at;
    }
    if (SkipDigits(text, at) == 0) {
      return false;
    }
  }
  return at == text.size();
}

}  // namespace

QString FloatToStr(double value) {
  if (std::isnan(value)) {
    return QStringLiteral("NAN");
  }
  if (std::isinf(value)) {
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  }
  // Zero, including negative zero, prints as "0".
  if (value == 0) {
    return QStringLiteral("0");
  }
  // Rounded to 15 significant digits first; the rounded value decides the form.
  char buffer[64];
  // Precision 14 after the point gives 15 significant digits, and rounding may carry into the
  // exponent: 999.9999999999999 becomes 1.00000000000000e+03.
  const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value,
                                        std::chars_format::scientific, kSignificantDigits - 1);
  const std::string rounded(buffer, scientific.ptr);
  const size_t e = rounded.find('e');
  const int exponent = std::stoi(rounded.substr(e + 1));
  std::string text;
  // For example, 1e15 gives "1E15" and 1.5e-6 gives "1.5E-6", while 1e-5 stays fixed as "0.00001".
  if (exponent >= kSignificantDigits || exponent < -5) {
    text = TrimFraction(rounded.substr(0, e)) + "E" + std::to_string(exponent);
  } else {
    const auto fixed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                      std::max(0, kSignificantDigits - 1 - exponent));
    text = TrimFraction(std::string(buffer, fixed.ptr));
  }
  return QString::fromLatin1(text.c_str());
}

bool TryStrToFloat(const QString& text, double& value) {
  const QString number = text.trimmed();
  if (!IsNumberText(number)) {
    return false;
  }
  std::string bytes = number.toStdString();
  // std::from_chars does not take a leading '+', so the sign is removed after the grammar check.
  if (bytes.front() == '+') {
    bytes.erase(0, 1);
  }
  double parsed = 0;
  const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), parsed);
  // An out-of-range value makes from_chars report an error, so "1e999" is rejected.
  if (result.ec != std::errc() || result.ptr != bytes.data() + bytes.size() ||
      !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

QString InvalidFloatMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

QString FixedFloatText(double value) {
  return QString::fromLatin1(FormatText("%lf", value).c_str());
}
