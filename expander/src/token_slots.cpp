/*
 * Joins the token slots in order and stops at the first slot whose field length is zero.
 */
#include "expander/token_slots.h"

#include "platform/fixed_field.h"

std::string JoinedTokens(const TokenSlots& slots) {
  std::string joined;
  for (const TokenSlot& slot : slots) {
    const size_t length = FieldLength(slot.data(), slot.size());
    if (length == 0) {
      break;
    }
    joined.append(slot.data(), length);
  }
  return joined;
}
