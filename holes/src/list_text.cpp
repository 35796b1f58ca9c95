#include "list_text.h"

#include <vector>

#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// Lines beyond this length are not part of any list file.
constexpr size_t kMaxLineBytes = 4096;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string Cut(std::string_view text, size_t maxBytes) {
  std::vector<char> field(maxBytes + 1);
  CopyField(field.data(), field.size(), text);
  return std::string(field.data(), FieldLength(field.data(), field.size()));
}

}  // namespace

void ListWriter::Int(int value) {
  File.WriteLine(FormatText("%d", value));
}

void ListWriter::Double(double value) {
  std::string text;
  for (int digits = 15; digits <= 17; ++digits) {
    text = FormatText("%.*g", digits, value);
    double back;
    if (ParseDouble(text, back) && back == value) {
      break;
    }
  }
  File.WriteLine(text);
}

bool ListReader::NextLine() {
  if (!File.ReadLine(Line, kMaxLineBytes + 1) || Line.size() > kMaxLineBytes) {
    Line.clear();
    Position = 0;
    return false;
  }
  Position = 0;
  return true;
}

bool ListReader::NextToken(std::string_view& token) {
  for (;;) {
    while (Position < Line.size() && IsBlank(Line[Position])) {
      ++Position;
    }
    if (Position < Line.size()) {
      break;
    }
    if (!NextLine()) {
      return false;
    }
  }
  size_t start = Position;
  while (Position < Line.size() && !IsBlank(Line[Position])) {
    ++Position;
  }
  token = std::string_view(Line).substr(start, Position - start);
  return true;
}

bool ListReader::Word(std::string& word) {
  std::string_view token;
  if (!NextToken(token)) {
    return false;
  }
  word = Cut(token, 255);
  return true;
}

bool ListReader::Text(std::string& text, size_t maxBytes) {
  size_t start = Position;
  while (start < Line.size() && IsBlank(Line[start])) {
    ++start;
  }
  if (start >= Line.size()) {
    if (!NextLine()) {
      return false;
    }
    start = 0;
  }
  text = Cut(std::string_view(Line).substr(start), maxBytes);
  Position = Line.size();
  return true;
}

bool ListReader::Int(int& value) {
  std::string_view token;
  return NextToken(token) && ParseInt(token, value);
}

bool ListReader::Double(double& value) {
  std::string_view token;
  return NextToken(token) && ParseDouble(token, value);
}

bool ListReader::Bool(bool& value) {
  int number;
  if (!Int(number)) {
    return false;
  }
  value = number != 0;
  return true;
}
