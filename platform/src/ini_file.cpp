/*
 * Reads and writes ini files as sections, each a map of names to values. Reading keeps only lines
 * inside a section, splits each at its first "=" and unescapes both sides. Writing escapes names
 * and values so that any byte, line ends and Ctrl-Z among them, survives the round trip, and the
 * file is replaced only on Commit.
 */
#include "ini_file.h"

#include <algorithm>
#include <filesystem>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

// Names must not look like a section line nor hold the "=" that ends them.
constexpr std::string_view kNameSpecials = "[]=";
constexpr const char* kHexDigits = "0123456789ABCDEF";

// Only ASCII letters fold, so CP932 and UTF-8 bytes compare as they are.
char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

// A name line never passes for this, since Escape writes "[" in names as \x5B.
bool IsSectionLine(const std::string& line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Backslashes, control bytes and the bytes in specials become escapes.
std::string Escape(std::string_view text, std::string_view specials) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // A backslash doubles so that a literal \x41 in the text is written \\x41 and is not read back
    // as an escape.
    if (c == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F || specials.find(c) != std::string_view::npos) {
      out += "\\x";
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
               HexValue(text[i + 2]) >= 0 && HexValue(text[i + 3]) >= 0) {
      // \x3D gives 3 * 16 + 13 = 61, the byte "=".
      out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      // Other bytes, including a backslash that starts no complete escape (such as a trailing
      // \x4), are copied as they stand.
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(FoldCase(x)) < static_cast<unsigned char>(FoldCase(y));
  });
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Equal when neither orders before the other, so "Zunbel" equals "zunbel".
  return !NoCaseLess()(a, b) && !NoCaseLess()(b, a);
}

IniSections ReadIniFile(const std::string& path) {
  IniSections sections;
  TextFileReader reader;
  if (!reader.Open(path)) {
    return sections;
  }
  // Lines before the first section line have no section and are dropped.
  IniValues* current = nullptr;
  std::string line;
  while (reader.ReadLine(line)) {
    if (IsSectionLine(line)) {
      // A repeated section header returns to the same map, so its values merge, and for a repeated
      // name the later line wins.
      current = &sections[Unescape(std::string_view(line).substr(1, line.size() - 2))];
      continue;
    }
    // The first "=" always ends the name, since Escape writes any "=" in a name as \x3D; a line
    // without one is skipped.
    size_t equals = line.find('=');
    if (current != nullptr && equals != std::string::npos) {
      std::string_view view(line);
      (*current)[Unescape(view.substr(0, equals))] = Unescape(view.substr(equals + 1));
    }
  }
  return sections;
}

bool WriteIniFile(const std::string& path, const IniSections& sections) {
  std::error_code ignored;
  // The result is not checked; if the folder is still missing, Open fails.
  std::filesystem::create_directories(FolderPart(path), ignored);
  TextFileWriter writer;
  if (!writer.Open(path)) {
    return false;
  }
  for (const auto& [section, values] : sections) {
    // A section without values leaves no header behind.
    if (values.empty()) {
      continue;
    }
    // Appended rather than "literal" + temporary, on which GCC 12 warns falsely (-Wrestrict).
    writer.WriteLine(std::string("[").append(Escape(section, kNameSpecials)).append("]"));
    for (const auto& [name, value] : values) {
      writer.WriteLine(Escape(name, kNameSpecials) + "=" + Escape(value, {}));
    }
    // A blank line follows each section; ReadIniFile skips it because it holds no "=".
    writer.WriteLine({});
  }
  return writer.Commit();
}
