#include "expander/dialects.h"
#include "keyword_tables.h"

namespace {

// G65 L9010 calls 'L9010'; M98 L200 P3 H100 runs 'L200' three times from N100.
constexpr MACRO::CallWords kMeldasCallWords = {'L', '\0', true, 'L', 'P', 'H', false};

}  // namespace

MELDAS::MELDAS() {
  FillKeywords(kFanucMeldasKeywords);
}

int MELDAS::CallProgram(TokenSlots& slots) {
  return RunCall(slots, kMeldasCallWords);
}
