/*
 * Formats ListWriter numbers and reads ListReader words and lines, capped in length. Doubles are
 * written with the fewest significant digits, from 15 to 17, that read back to the same value.
 * Read text is cut to a whole-character prefix of the allowed size.
 */
#include "list_text.h"

#include <vector>

#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// Lines beyond this length are not part of any list file.
constexpr size_t kMaxLineBytes = 4096;

// CopyField fills a buffer of maxBytes+1 bytes. FieldLength then gives the kept length, so the
// result never exceeds maxBytes bytes.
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
  // 0.1 prints as "0.1" at 15 digits and reads back equal, so the loop stops there. NaN never
  // compares equal, so it is written with 17 digits.
  for (int digits = 15; digits <= 17; ++digits) {
    text = FormatText("%.*g", digits, value);
    double back;
    if (ParseDouble(text, back) && back == value) {
      break;
    }
  }
  File.WriteLine(text);
}

// The word reader gets the line limit, beyond which a line is not list-file content.
ListReader::ListReader() : Words(kMaxLineBytes) {}

bool ListReader::Word(std::string& word) {
  std::string_view token;
  if (!Words.Word(token)) {
    return false;
  }
  // Magic words are compared after this 255-byte cut.
  word = Cut(token, 255);
  return true;
}

bool ListReader::Text(std::string& text, size_t maxBytes) {
  std::string_view rest;
  if (!Words.RestOfLine(rest)) {
    return false;
  }
  text = Cut(rest, maxBytes);
  return true;
}

bool ListReader::Bool(bool& value) {
  int number;
  if (!Int(number)) {
    return false;
  }
  // Any nonzero number reads as true, matching Bool writing 1 or 0.
  value = number != 0;
  return true;
}
