#include "expander/dialects.h"
#include "expander/macro_log.h"
#include "keyword_tables.h"

namespace {

// G65 P9010 calls 'O9010'; M98 P100 L2 runs 'O100' twice.
constexpr MACRO::CallWords kFanacCallWords = {'P', '\0', true, 'P', 'L', '\0', true};

}  // namespace

FANAC::FANAC() {
  FillKeywords(kFanucMeldasKeywords);
  Log("Construct (FANUC)");
}

int FANAC::CallProgram(TokenSlots& slots) {
  return RunCall(slots, kFanacCallWords);
}
