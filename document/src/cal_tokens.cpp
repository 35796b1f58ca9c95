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

ReadStatus CalTokens::Word(std::string_view& word) {
  for (;;) {
    while (pos_ < line_.size() && IsSpaceOrTab(line_[pos_])) {
      ++pos_;
    }
    if (pos_ < line_.size()) {
      break;
    }
    if (ReadStatus status = NextLine(); status != ReadStatus::Ok) {
      return status;
    }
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

ReadStatus CalTokens::Int(int& value) {
  std::string_view word;
  ReadStatus status = Word(word);
  if (status != ReadStatus::Ok) {
    return status;
  }
  return ParseInt(word, value) ? ReadStatus::Ok : ReadStatus::Bad;
}

ReadStatus CalTokens::Double(double& value) {
  std::string_view word;
  ReadStatus status = Word(word);
  if (status != ReadStatus::Ok) {
    return status;
  }
  return ParseDouble(word, value) ? ReadStatus::Ok : ReadStatus::Bad;
}
