/*
 * Reads whitespace-separated words, numbers and rest-of-line text, keeping the current line and a
 * position in it.
 */
#include "platform/word_reader.h"

#include "platform/blank_characters.h"
#include "platform/number_text.h"

bool WordReader::NextLine() {
  Position = 0;
  // Asking for one byte over MaxLineBytes reveals an over-long line, which ends reading as if the
  // file had ended.
  if (!File.ReadLine(Line, MaxLineBytes + 1) || Line.size() > MaxLineBytes) {
    Line = {};
    return false;
  }
  return true;
}

bool WordReader::Word(std::string_view& word) {
  for (;;) {
    while (Position < Line.size() && IsWhiteSpace(Line[Position])) {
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
  while (Position < Line.size() && !IsWhiteSpace(Line[Position])) {
    ++Position;
  }
  word = Line.substr(start, Position - start);
  return true;
}

bool WordReader::Int(int& value) {
  std::string_view word;
  return Word(word) && ParseInt(word, value);
}

bool WordReader::Double(double& value) {
  std::string_view word;
  return Word(word) && ParseDouble(word, value);
}

bool WordReader::RestOfLine(std::string_view& rest) {
  size_t start = Position;
  while (start < Line.size() && IsWhiteSpace(Line[start])) {
    ++start;
  }
  // When only blanks remain, the whole next line is taken instead. Position then moves past it, so
  // the next Word starts on the following line.
  if (start >= Line.size()) {
    if (!NextLine()) {
      return false;
    }
    start = 0;
  }
  rest = Line.substr(start);
  Position = Line.size();
  return true;
}
