#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>

#include "platform/fixed_field.h"

namespace {

// Bytes of an unconvertible character at the start of rest (never 0, never more than rest).
using CharacterWidth = size_t (*)(std::string_view rest);

size_t Cp932CharacterWidth(std::string_view rest) {
  if (rest.size() < 2 || !IsSjisLeadByte(static_cast<unsigned char>(rest[0]))) {
    return 1;
  }
  unsigned char trail = static_cast<unsigned char>(rest[1]);
  bool validTrail = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
  return validTrail ? 2 : 1;
}

size_t SingleByteWidth(std::string_view) {
  return 1;
}

size_t Utf8CharacterWidth(std::string_view rest) {
  unsigned char lead = static_cast<unsigned char>(rest[0]);
  size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t width = 1;
  while (width < expected && width < rest.size() &&
         (static_cast<unsigned char>(rest[width]) & 0xC0) == 0x80) {
    ++width;
  }
  return width;
}

// Without a converter, only ASCII passes.
std::string AsciiOnly(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      c = '?';
    }
  }
  return out;
}

// Converts text with iconv, writing "?" for each character that does not convert.
std::string Convert(const char* to, const char* from, std::string_view text,
                    CharacterWidth widthOf) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    return AsciiOnly(text);
  }
  std::string out(text.size() * 2 + 16, '\0');
  size_t used = 0;
  while (!text.empty()) {
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data() + used;
    size_t outLeft = out.size() - used;
    size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    int error = errno;
    used = outPtr - out.data();
    text.remove_prefix(text.size() - inLeft);
    if (result != static_cast<size_t>(-1)) {
      break;
    }
    if (error == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    if (out.size() - used < 1) {
      out.resize(out.size() * 2);
    }
    out[used++] = '?';
    // EINVAL: the text ends inside a character; EILSEQ: skip the one that does not convert.
    text.remove_prefix(error == EINVAL ? text.size() : widthOf(text));
  }
  iconv_close(cd);
  out.resize(used);
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, Cp932CharacterWidth);
}

std::string Utf8ToCp932(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, Utf8CharacterWidth);
}

std::string SingleByteToCp932(std::string_view text, const char* charset) {
  return Convert("CP932", charset, text, SingleByteWidth);
}

std::string CodePointToCp932(char32_t codePoint) {
  constexpr char32_t kLastCodePoint = 0x10FFFF;
  if (codePoint == 0 || codePoint > kLastCodePoint ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return "?";
  }
  std::string utf8;
  if (codePoint < 0x80) {
    utf8 += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    utf8 += static_cast<char>(0xC0 | codePoint >> 6);
    utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    utf8 += static_cast<char>(0xE0 | codePoint >> 12);
    utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | codePoint >> 18);
    utf8 += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return Utf8ToCp932(utf8);
}
