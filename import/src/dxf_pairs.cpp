// The DXF text as group-code / value pairs, and the conversion of values.
#include <charconv>
#include <cmath>

#include "dxf_reader.h"
#include "platform/number_text.h"

namespace {

// Nine digits keep a code within int, since 999999999 is below INT_MAX.
constexpr int kMaxCodeDigits = 9;

bool IsSpaceTabOrCr(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A group-code line: an optional minus sign and up to nine digits, blanks around them.
bool ParseCode(std::string_view line, int& code) {
  size_t i = 0;
  while (i < line.size() && IsSpaceTabOrCr(line[i])) {
    ++i;
  }
  const bool negative = i < line.size() && line[i] == '-';
  i += negative ? 1 : 0;
  const size_t digitsStart = i;
  int value = 0;
  // Stops after nine digits. For "1234567890" the final "0" is left unread, so the end check fails
  // and the line is no code.
  for (; i < line.size() && IsDigit(line[i]) && i - digitsStart < kMaxCodeDigits; ++i) {
    value = value * 10 + (line[i] - '0');
  }
  // A line with no digit, such as "-" or "SECTION", is no code.
  if (i == digitsStart) {
    return false;
  }
  while (i < line.size() && IsSpaceTabOrCr(line[i])) {
    ++i;
  }
  if (i != line.size()) {
    return false;
  }
  code = negative ? -value : value;
  return true;
}

// The leading part of a value after blanks and an optional plus sign, as atol and strtod read it.
std::string_view NumberText(std::string_view text) {
  // Only leading blanks and one plus sign are removed, since std::from_chars accepts neither.
  // Trailing text just ends the number.
  while (!text.empty() && IsSpaceTabOrCr(text.front())) {
    text.remove_prefix(1);
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  return text;
}

// Code 0 and an empty line stop every loop that reads while Code is not 0. Ended keeps later reads
// from touching the file.
bool EndDxfPairs(TDxfFile* reader) {
  reader->Ended = true;
  reader->Code = 0;
  reader->Line = {};
  return false;
}

}  // namespace

bool ReadDxfPair(TDxfFile* reader) {
  if (reader->Ended || !reader->File.ReadLine(reader->Line)) {
    return EndDxfPairs(reader);
  }
  return ReadDxfPairAfter(reader, reader->Line);
}

bool ReadDxfPairAfter(TDxfFile* reader, std::string_view codeLine) {
  int code = 0;
  // codeLine may be the reader's own Line, so it is parsed before ReadLine overwrites Line.
  if (!ParseCode(codeLine, code) || !reader->File.ReadLine(reader->Line)) {
    return EndDxfPairs(reader);
  }
  std::string_view& value = reader->Line;
  // Drops the carriage return left by CRLF line ends.
  if (!value.empty() && value.back() == '\r') {
    value.remove_suffix(1);
  }
  reader->Code = code;
  return true;
}

void SkipDxfEntity(TDxfFile* reader) {
  // Leaves the reader on the next code 0 pair, the name of the following item.
  while (ReadDxfPair(reader) && reader->Code != 0) {
  }
}

bool IsDxfItem(const TDxfFile* reader, const char* name) {
  return reader->Code == 0 && reader->Line == name;
}

int DxfInt(const TDxfFile* reader) {
  std::string_view text = NumberText(reader->Line);
  long long value = 0;
  // Read as long long so that values outside int turn into 0, as "3000000000" does. "12abc" gives
  // 12, since the end position is not checked.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value < INT_MIN || value > INT_MAX) {
    return 0;
  }
  return static_cast<int>(value);
}

double DxfDouble(const TDxfFile* reader) {
  std::string_view text = NumberText(reader->Line);
  double value = 0;
  // ShortDecimal goes first; std::from_chars is the fallback when it reports no positive result.
  if (ShortDecimal(text, value) > 0) {
    return value;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A failed parse, or a non-finite result such as one read from "inf", gives 0.
  if (error != std::errc() || !std::isfinite(value)) {
    return 0;
  }
  return value;
}
