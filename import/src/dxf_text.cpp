// Texts of a DXF file in Shift_JIS: the file's character set and its "\U+XXXX" characters.
#include <charconv>

#include "dxf_reader.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"

namespace {

// Releases 2000 to 2004 name the code page of their texts; from 2007 on they are UTF-8.
constexpr std::string_view kFirstCodePageRelease = "AC1015";
constexpr std::string_view kLastCodePageRelease = "AC1018";
constexpr std::string_view kFirstUtf8Release = "AC1021";
constexpr std::string_view kUnicodeCode = "\\U+";
constexpr size_t kCodePointDigits = 4;

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

// The iconv name of a single-byte Windows code page ("ANSI_1252"), empty for any other.
std::string SingleByteCharset(std::string_view codePage) {
  static constexpr std::string_view kPrefix = "ANSI_";
  static constexpr std::string_view kSingleByte[] = {"874",  "1250", "1251", "1252", "1253",
                                                     "1254", "1255", "1256", "1257", "1258"};
  std::string upper = DxfUpperCase(codePage);
  if (upper.compare(0, kPrefix.size(), kPrefix) != 0) {
    return "";
  }
  std::string_view number = std::string_view(upper).substr(kPrefix.size());
  for (std::string_view page : kSingleByte) {
    if (number == page) {
      return "CP" + std::string(page);
    }
  }
  return "";
}

// The character of the hexadecimal digits of a "\U+" code.
std::string CodePointText(std::string_view digits) {
  // Signs of drawings that Shift_JIS lacks or that read better as these.
  static const struct {
    char32_t codePoint;
    std::string text;
  } kDrawingSigns[] = {
      {0x00D7, "x"},
      {0x2205, Utf8ToCp932("Φ")},
      {0x2261, Utf8ToCp932("≒")},
  };
  unsigned codePoint = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, 16);
  if (digits.size() != kCodePointDigits || error != std::errc() ||
      end != digits.data() + digits.size()) {
    return "?";
  }
  for (const auto& sign : kDrawingSigns) {
    if (sign.codePoint == codePoint) {
      return sign.text;
    }
  }
  // Control characters have no place in a drawing's text.
  if (codePoint < 0x20 || codePoint == 0x7F) {
    return "?";
  }
  return CodePointToCp932(codePoint);
}

}  // namespace

std::string DxfUpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

std::string DxfTextCharset(std::string_view release, std::string_view codePage) {
  if (release >= kFirstUtf8Release) {
    return "UTF-8";
  }
  if (release >= kFirstCodePageRelease && release <= kLastCodePageRelease) {
    return SingleByteCharset(codePage);
  }
  return "";
}

std::string DxfCodePageText(const TDxfFile* reader, std::string_view raw) {
  std::string text(raw);
  ToDxfCodePage(reader, text);
  return text;
}

void ToDxfCodePage(const TDxfFile* reader, std::string& text) {
  if (reader->TextCharset.empty() || IsAscii(text)) {
    return;
  }
  if (reader->TextCharset == "UTF-8") {
    text = Utf8ToCp932(text);
  } else {
    text = SingleByteToCp932(text, reader->TextCharset.c_str());
  }
}

std::string DxfText(const TDxfFile* reader) {
  return DecodeDxfUnicode(DxfCodePageText(reader, reader->Line));
}

size_t FindDxfCode(std::string_view text, std::string_view pattern, size_t from) {
  // Most texts hold no byte of the pattern's first character at all.
  if (!pattern.empty() && text.find(pattern.front(), from) == std::string_view::npos) {
    return std::string_view::npos;
  }
  for (size_t i = from; i < text.size();) {
    if (text.compare(i, pattern.size(), pattern) == 0) {
      return i;
    }
    i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return std::string_view::npos;
}

size_t AppendDxfCodePoint(std::string_view text, size_t at, std::string& out) {
  size_t digits = at + kUnicodeCode.size();
  size_t end = digits;
  while (end < text.size() && end - digits < kCodePointDigits && IsDxfHexDigit(text[end])) {
    ++end;
  }
  out += CodePointText(text.substr(digits, end - digits));
  return end;
}

std::string DecodeDxfUnicode(std::string_view text) {
  size_t at = FindDxfCode(text, kUnicodeCode);
  if (at == std::string_view::npos) {
    return std::string(text);
  }
  std::string out;
  size_t done = 0;
  for (; at != std::string_view::npos; at = FindDxfCode(text, kUnicodeCode, done)) {
    out.append(text, done, at - done);
    done = AppendDxfCodePoint(text, at, out);
  }
  out.append(text, done);
  return out;
}
