// Walking text of the system's code page one whole character at a time.
#pragma once

#include <string_view>

// Width in bytes of the character that starts at position i (2 for a double-byte character).
size_t CharacterWidth(std::string_view text, size_t i);

// Position of the first occurrence of word that starts on a character boundary, or npos.
size_t FindWholeCharacters(std::string_view text, std::string_view word);
