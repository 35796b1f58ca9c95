#include "platform/encoding.h"

#include <utility>

#include "cp932_tables.h"

namespace {

constexpr char kReplacement = '?';
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t codePoint) {
  return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

bool IsTrail(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Writes the UTF-8 bytes of a code point and returns how many.
int Utf8Bytes(char32_t codePoint, char* out) {
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = static_cast<char>(0xC0 | codePoint >> 6);
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  if (codePoint < 0x10000) {
    out[0] = static_cast<char>(0xE0 | codePoint >> 12);
    out[1] = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | codePoint >> 18);
  out[1] = static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
  out[2] = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
  out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 4;
}

// Output of a conversion, sized once for the most bytes it can take.
class Output {
 public:
  explicit Output(size_t most) : Text(most, '\0') {}
  char* End() { return Text.data() + Used; }
  void Advance(int bytes) { Used += bytes; }
  void Replacement() { Text[Used++] = kReplacement; }
  std::string Take() {
    Text.resize(Used);
    return std::move(Text);
  }

 private:
  std::string Text;
  size_t Used = 0;
};

// Writes the CP932 bytes of a code point, or the replacement when CP932 lacks it.
void PutCp932(const Cp932Tables& tables, char32_t codePoint, Output& out) {
  const int bytes = codePoint == kNoCharacter ? -1 : tables.Cp932Bytes(codePoint, out.End());
  if (bytes < 0) {
    out.Replacement();
  } else {
    out.Advance(bytes);
  }
}

// One UTF-8 character at the start of text: its code point, or kNoCharacter for bytes that are
// none (a lead byte and the continuation bytes that follow it, up to the length it announces).
// width is never 0.
char32_t NextUtf8(std::string_view text, size_t& width) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    width = 1;
    return lead;
  }
  const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  width = 1;
  while (width < expected && width < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[width]))) {
    ++width;
  }
  if (expected == 1 || width < expected || lead > 0xF4) {
    return kNoCharacter;
  }
  static constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t codePoint = lead & kLeadBits[expected];
  for (size_t i = 1; i < expected; ++i) {
    codePoint = codePoint << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  if (codePoint < kSmallest[expected] || codePoint > kLastCodePoint || IsSurrogate(codePoint)) {
    return kNoCharacter;
  }
  return codePoint;
}

// Without a converter, only ASCII passes.
std::string AsciiOnly(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      c = kReplacement;
    }
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  const Cp932Tables& tables = Cp932Tables::Get();
  if (!tables.Ready()) {
    return AsciiOnly(cp932);
  }
  // A single byte becomes at most three bytes, a double-byte character at most four.
  Output out(cp932.size() * 3);
  for (size_t i = 0; i < cp932.size();) {
    const unsigned char byte = static_cast<unsigned char>(cp932[i]);
    char32_t codePoint = kNoCharacter;
    size_t width = 1;
    if (tables.Single(byte, codePoint) == Cp932Byte::Lead) {
      if (i + 1 == cp932.size()) {
        // Cut after a lead byte.
        codePoint = kNoCharacter;
      } else {
        const unsigned char trail = static_cast<unsigned char>(cp932[i + 1]);
        codePoint = tables.Double(byte, trail);
        // A byte that cannot be a trail byte is left for the next character.
        width = IsTrail(trail) ? 2 : 1;
      }
    }
    if (codePoint == kNoCharacter) {
      out.Replacement();
    } else {
      out.Advance(Utf8Bytes(codePoint, out.End()));
    }
    i += width;
  }
  return out.Take();
}

std::string Utf8ToCp932(std::string_view utf8) {
  const Cp932Tables& tables = Cp932Tables::Get();
  if (!tables.Ready()) {
    return AsciiOnly(utf8);
  }
  // No character takes more bytes in CP932 than in UTF-8.
  Output out(utf8.size());
  while (!utf8.empty()) {
    size_t width = 1;
    PutCp932(tables, NextUtf8(utf8, width), out);
    utf8.remove_prefix(width);
  }
  return out.Take();
}

std::string SingleByteToCp932(std::string_view text, const char* charset) {
  const Cp932Tables& tables = Cp932Tables::Get();
  const std::array<char32_t, 256>* codePoints = SingleByteCodePoints(charset);
  if (!tables.Ready() || codePoints == nullptr) {
    return AsciiOnly(text);
  }
  Output out(text.size() * 2);
  for (char c : text) {
    PutCp932(tables, (*codePoints)[static_cast<unsigned char>(c)], out);
  }
  return out.Take();
}

std::string CodePointToCp932(char32_t codePoint) {
  if (codePoint == 0 || codePoint > kLastCodePoint || IsSurrogate(codePoint) ||
      !Cp932Tables::Get().Ready()) {
    return std::string(1, kReplacement);
  }
  Output out(2);
  PutCp932(Cp932Tables::Get(), codePoint, out);
  return out.Take();
}
