/*
 * Splits the drawing file into space- or tab-separated words and whole lines, holding one line at
 * a time in CurrentLine and walking Pos along it. Word, Int and Double move on to later lines
 * freely, while Line takes the next line whole and drops whatever was left of the current one. A
 * line longer than kMaxHeldLine sets Broken, and from then on every read reports Bad. Int and
 * Double try the short parsers in place first and fall back to reading the whole word.
 */
#include "document/cal_tokens.h"

#include "platform/blank_characters.h"
#include "platform/number_text.h"

namespace {

// Longest line held: far beyond any line the writer makes (a spline's knot list is the longest).
constexpr size_t kMaxHeldLine = size_t{1} << 24;

}  // namespace

ReadStatus CalTokens::NextLine() {
  if (Broken) {
    return ReadStatus::Bad;
  }
  Pos = 0;
  // The cap is one above the held limit, so the size check below can tell a line longer than the
  // limit from one exactly at it.
  if (!File.ReadLine(CurrentLine, kMaxHeldLine + 1)) {
    CurrentLine = {};
    return ReadStatus::End;
  }
  if (CurrentLine.size() > kMaxHeldLine) {
    Broken = true;
    CurrentLine = {};
    return ReadStatus::Bad;
  }
  return ReadStatus::Ok;
}

ReadStatus CalTokens::ToWord() {
  for (;;) {
    while (Pos < CurrentLine.size() && IsSpaceOrTab(CurrentLine[Pos])) {
      ++Pos;
    }
    if (Pos < CurrentLine.size()) {
      return ReadStatus::Ok;
    }
    // At the end of the file this gives End, so a word is never taken from a half-read state.
    if (ReadStatus status = NextLine(); status != ReadStatus::Ok) {
      return status;
    }
  }
}

ReadStatus CalTokens::Word(std::string_view& word) {
  if (ReadStatus status = ToWord(); status != ReadStatus::Ok) {
    return status;
  }
  size_t start = Pos;
  while (Pos < CurrentLine.size() && !IsSpaceOrTab(CurrentLine[Pos])) {
    ++Pos;
  }
  // The view points into CurrentLine and stays valid only until the next line is read.
  word = CurrentLine.substr(start, Pos - start);
  return ReadStatus::Ok;
}

ReadStatus CalTokens::Line(std::string_view& line, size_t maxLength) {
  if (ReadStatus status = NextLine(); status != ReadStatus::Ok) {
    return status;
  }
  // The whole line is consumed even when it is refused below, so the next read starts on the
  // following line; unlike an over-long held line, this does not set Broken.
  Pos = CurrentLine.size();
  if (CurrentLine.size() > maxLength) {
    return ReadStatus::Bad;
  }
  line = CurrentLine;
  return ReadStatus::Ok;
}

std::string_view CalTokens::RestOfLine() {
  while (Pos < CurrentLine.size() && IsSpaceOrTab(CurrentLine[Pos])) {
    ++Pos;
  }
  std::string_view rest = CurrentLine.substr(Pos);
  Pos = CurrentLine.size();
  return rest;
}

template <typename T>
bool CalTokens::TakeShortNumber(size_t (*parse)(std::string_view, T&), T& value) {
  const std::string_view rest = CurrentLine.substr(Pos);
  T number;
  const size_t length = parse(rest, number);
  // The number must end at a space, a tab or the line's end: for "12abc" the short parse stops
  // after "12" and is refused, Pos does not move, and the caller reads the whole word instead.
  if (length == 0 || (length < rest.size() && !IsSpaceOrTab(rest[length]))) {
    return false;
  }
  Pos += length;
  value = number;
  return true;
}

ReadStatus CalTokens::Int(int& value) {
  if (ToWord() == ReadStatus::Ok && TakeShortNumber(ShortInteger, value)) {
    return ReadStatus::Ok;
  }
  std::string_view word;
  ReadStatus status = Word(word);
  if (status != ReadStatus::Ok) {
    return status;
  }
  return ParseInt(word, value) ? ReadStatus::Ok : ReadStatus::Bad;
}

ReadStatus CalTokens::Double(double& value) {
  if (ToWord() == ReadStatus::Ok && TakeShortNumber(ShortDecimal, value)) {
    return ReadStatus::Ok;
  }
  std::string_view word;
  ReadStatus status = Word(word);
  if (status != ReadStatus::Ok) {
    return status;
  }
  return ParseDouble(word, value) ? ReadStatus::Ok : ReadStatus::Bad;
}
