#include "document/cal_tokens.h"

#include "platform/blank_characters.h"
#include "platform/number_text.h"

namespace {

// Longest line held: far beyond any line the writer makes (a spline's knot list is the longest).
constexpr size_t kMaxHeldLine = size_t{1} << 24;

}  // namespace

ReadStatus CalTokens::NextLine() {
  if (broken_) {
    return ReadStatus::Bad;
  }
  pos_ = 0;
  if (!file_.ReadLine(line_, kMaxHeldLine + 1)) {
    line_ = {};
    return ReadStatus::End;
  }
  if (line_.size() > kMaxHeldLine) {
    broken_ = true;
    line_ = {};
    return ReadStatus::Bad;
  }
  return ReadStatus::Ok;
}

ReadStatus CalTokens::ToWord() {
  for (;;) {
    while (pos_ < line_.size() && IsSpaceOrTab(line_[pos_])) {
      ++pos_;
    }
    if (pos_ < line_.size()) {
      return ReadStatus::Ok;
    }
    if (ReadStatus status = NextLine(); status != ReadStatus::Ok) {
      return status;
    }
  }
}

ReadStatus CalTokens::Word(std::string_view& word) {
  if (ReadStatus status = ToWord(); status != ReadStatus::Ok) {
    return status;
  }
  size_t start = pos_;
  while (pos_ < line_.size() && !IsSpaceOrTab(line_[pos_])) {
    ++pos_;
  }
  word = line_.substr(start, pos_ - start);
  return ReadStatus::Ok;
}

ReadStatus CalTokens::Line(std::string_view& line, size_t maxLength) {
  if (ReadStatus status = NextLine(); status != ReadStatus::Ok) {
    return status;
  }
  pos_ = line_.size();
  if (line_.size() > maxLength) {
    return ReadStatus::Bad;
  }
  line = line_;
  return ReadStatus::Ok;
}

std::string_view CalTokens::RestOfLine() {
  while (pos_ < line_.size() && IsSpaceOrTab(line_[pos_])) {
    ++pos_;
  }
  std::string_view rest = line_.substr(pos_);
  pos_ = line_.size();
  return rest;
}

template <typename T>
bool CalTokens::TakeShortNumber(size_t (*parse)(std::string_view, T&), T& value) {
  const std::string_view rest = line_.substr(pos_);
  T number;
  const size_t length = parse(rest, number);
  if (length == 0 || (length < rest.size() && !IsSpaceOrTab(rest[length]))) {
    return false;
  }
  pos_ += length;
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
