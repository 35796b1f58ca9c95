#include "holes/nc_template.h"
#include "platform/number_text.h"

std::string FormatNumber(double value, int decimals) {
  if (value == 0) {
    return "0";
  }
  std::string text = FormatText("%.*f", decimals < 0 ? 0 : decimals, value);
  size_t point = text.find('.');
  if (point == std::string::npos) {
    return text + ".0";
  }
  size_t last = text.find_last_not_of('0');
  text.erase(last == point ? point + 2 : last + 1);
  return text;
}
