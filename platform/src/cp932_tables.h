// Shift_JIS (CP932) characters and their Unicode code points, as glibc's iconv converts them,
// looked up once so that a text converts in one pass without calling iconv per character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;
inline constexpr char32_t kFirstSupplementary = 0x10000;
// Codes of the encoding table besides the characters': none, and dropped by iconv.
inline constexpr uint16_t kNoCp932Code = 0xFFFF;
inline constexpr uint16_t kDroppedCp932Code = 0xFFFE;

// What a byte of CP932 text starts.
enum class Cp932Byte : uint8_t { Character, Lead, None };

class Cp932Tables {
 public:
  // Built on first use; Ready is false when iconv has no CP932 converter.
  static const Cp932Tables& Get();

  bool Ready() const { return TablesBuilt; }
  // What the byte starts; for a Character, its code point.
  Cp932Byte Single(unsigned char byte, char32_t& codePoint) const {
    codePoint = Singles[byte];
    return Kinds[byte];
  }
  // The code point of a double-byte character, kNoCharacter when it is none.
  char32_t Double(unsigned char lead, unsigned char trail) const {
    return Doubles[lead * 256 + trail];
  }
  // Writes the CP932 bytes of a code point (at most two; none for a character that iconv drops)
  // and returns how many; -1 when CP932 lacks the character.
  int Cp932Bytes(char32_t codePoint, char* out) const {
    return codePoint < kFirstSupplementary ? CodeBytes(Codes[codePoint], out)
                                           : SupplementaryBytes(codePoint, out);
  }

 private:
  Cp932Tables();

  static int CodeBytes(uint16_t code, char* out) {
    if (code == kNoCp932Code) {
      return -1;
    }
    if (code == kDroppedCp932Code) {
      return 0;
    }
    if (code <= 0xFF) {
      out[0] = static_cast<char>(code);
      return 1;
    }
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return 2;
  }
  int SupplementaryBytes(char32_t codePoint, char* out) const;

  bool TablesBuilt = false;
  std::array<char32_t, 256> Singles{};
  std::array<Cp932Byte, 256> Kinds{};
  // Code point by lead * 256 + trail.
  std::vector<char32_t> Doubles = std::vector<char32_t>(256 * 256, kNoCharacter);
  // CP932 code (one byte as it is, two as lead * 256 + trail) by code point below 0x10000.
  std::vector<uint16_t> Codes = std::vector<uint16_t>(kFirstSupplementary, kNoCp932Code);
};

// The code points of the 256 bytes of a single-byte character set (an iconv name such as
// "CP1252"), kNoCharacter for a byte that is none; null when iconv does not know the set. Each
// set is looked up once.
const std::array<char32_t, 256>* SingleByteCodePoints(const char* charset);
