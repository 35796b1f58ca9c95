// The token slots that a source line is split into.
#pragma once

#include <array>
#include <string>

inline constexpr int kTokenSlotCount = 35;
inline constexpr int kTokenSize = 64;
// Longest source line the interpreter looks at.
inline constexpr int kLineLength = 255;

using TokenSlot = std::array<char, kTokenSize>;
// At most 34 tokens; the slot after the last token holds an empty text.
using TokenSlots = std::array<TokenSlot, kTokenSlotCount>;

// The tokens from the first up to the first empty one, joined without separators.
std::string JoinedTokens(const TokenSlots& slots);
