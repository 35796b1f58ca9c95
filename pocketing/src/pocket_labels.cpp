// Labels of a pocket's path.
#include "pocket_labels.h"

#include <cctype>
#include <string_view>

#include "platform/fixed_field.h"
#include "pocketing/pass_names.h"

namespace pocketing {

namespace {

// The text after the word and the digits that follow it at the start of text; false when text
// does not begin with the word and at least one digit.
bool AfterNumberedWord(std::string_view text, std::string_view word, std::string_view& rest) {
  if (text.substr(0, word.size()) != word) {
    return false;
  }
  size_t end = word.size();
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
    ++end;
  }
  rest = text.substr(end);
  return end > word.size();
}

bool IsFinishing(const TRIMLINE& e) {
  std::string_view rest;
  return AfterNumberedWord(FieldText(e.Label), kFinishPass, rest);
}

}  // namespace

std::vector<TrimLines> FinishingRings(const TrimLines& path) {
  std::vector<TrimLines> rings;
  TrimLines ring;
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    if (!IsFinishing(e) ||
        (ring.Lines.Count > 0 && !SamePoint(ring.Lines.Data[ring.Lines.Count - 1].End, e.Start))) {
      ring.Lines.Clear();
    }
    if (!IsFinishing(e)) {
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
         (rest == kPassLinkEnd || rest == std::string(kPassLinkEnd) + kGainRSuffix);
}

}  // namespace pocketing
