/*
 * Formats once in fixed form, and only when that text is too long formats again in exponent form.
 */
#include "app/info_value_text.h"

#include "platform/number_text.h"

namespace {

constexpr size_t kLongestFixedText = 32;

}  // namespace

std::string InfoValueText(double value) {
  std::string text = FormatText("%lf", value);
  if (text.size() > kLongestFixedText) {
    text = FormatText("%.14e", value);
  }
  return text;
}
