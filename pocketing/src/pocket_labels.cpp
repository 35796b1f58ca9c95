// Labels of a pocket's path.
#include "pocket_labels.h"

#include <cctype>
#include <string_view>

#include "platform/fixed_field.h"
#include "pocketing/pass_names.h"

namespace pocketing {

namespace {

// The text after the digits at the start of text; false when there are none.
bool AfterNumber(std::string_view text, std::string_view& rest) {
  size_t end = 0;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
    ++end;
  }
  rest = text.substr(end);
  return end > 0;
}

// The text after the word at the start of text; false when text does not begin with it.
bool AfterWord(std::string_view text, std::string_view word, std::string_view& rest) {
  if (!text.starts_with(word)) {
    return false;
  }
  rest = text.substr(word.size());
  return true;
}

// The text after the word and the digits that follow it at the start of text; false when text
// does not begin with the word and at least one digit.
bool AfterNumberedWord(std::string_view text, std::string_view word, std::string_view& rest) {
  return AfterWord(text, word, rest) && AfterNumber(rest, rest);
}

// Whether text is empty or the GainR suffix: nothing but a rounded corner follows.
bool EndsLabel(std::string_view text) {
  return text.empty() || text == kGainRSuffix;
}

}  // namespace

bool IsRowLink(const TRIMLINE& e) {
  const std::string_view text = FieldText(e.Label);
  size_t word = 0;
  while (word < text.size() && std::isalpha(static_cast<unsigned char>(text[word])) != 0) {
    ++word;
  }
  std::string_view rest;
  return word > 0 && AfterNumber(text.substr(word), rest) && AfterWord(rest, kPassLinkEnd, rest) &&
         AfterNumber(rest, rest) && EndsLabel(rest);
}

bool IsFinishing(const TRIMLINE& e) {
  std::string_view rest;
  return AfterNumberedWord(FieldText(e.Label), kFinishPass, rest);
}

bool IsLastPass(const TRIMLINE& e) {
  std::string_view rest;
  return AfterNumberedWord(FieldText(e.Label), kLastPass, rest) && EndsLabel(rest);
}

std::vector<TrimLines> FinishingRings(const TrimLines& path) {
  std::vector<TrimLines> rings;
  TrimLines ring;
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    const bool finishing = IsFinishing(e);
    if (!finishing ||
        (ring.Lines.Count > 0 && !SamePoint(ring.Lines.Data[ring.Lines.Count - 1].End, e.Start))) {
      ring.Lines.Clear();
    }
    if (!finishing) {
      continue;
    }
    ring.Lines.Add(e);
    if (SamePoint(e.End, ring.Lines.Data[0].Start)) {
      rings.push_back(ring);
      ring.Lines.Clear();
    }
  }
  return rings;
}

bool IsPassLink(const TRIMLINE& e) {
  std::string_view rest;
  return AfterNumberedWord(FieldText(e.Label), kPassLinkWord, rest) &&
         AfterWord(rest, kPassLinkEnd, rest) && EndsLabel(rest);
}

}  // namespace pocketing
