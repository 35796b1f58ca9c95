/*
 * Reads the macro list and the macro description files for the macro-call dialog.
 * ReadMacroDescription loads a whole file through ReadAllLines, joins the lines again with '\n'
 * and keeps the first line cut to kLineLimit bytes. It then walks the text with TokenCursor,
 * taking whitespace-separated words in a fixed order: title, an ignored word, picture, call
 * number, code, an argument count and letter/value pairs. Any item the text ends before stays
 * empty. The remaining functions are small line and path helpers.
 */
#include "macro_description.h"

#include <string_view>

#include "platform/blank_characters.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

constexpr size_t kLineLimit = 255;

// Whitespace-separated reading over the whole text of a file.
class TokenCursor {
 public:
  explicit TokenCursor(std::string_view text) : Text(text) {}

  // Skips leading blanks and returns the run up to the next blank. It returns nullopt only when
  // the text is used up, so "  ab c" gives "ab", then "c", then nullopt.
  std::optional<std::string> Word() {
    SkipBlanks();
    const size_t start = Pos;
    while (Pos < Text.size() && !IsWhiteSpace(Text[Pos])) {
      ++Pos;
    }
    if (Pos == start) {
      return std::nullopt;
    }
    return std::string(Text.substr(start, Pos - start));
  }
  // Returns a single non-blank character, so a letter may touch its value: "Xfoo" yields 'X', and
  // the next Word call gives "foo".
  std::optional<char> Character() {
    SkipBlanks();
    if (Pos >= Text.size()) {
      return std::nullopt;
    }
    return Text[Pos++];
  }

 private:
  void SkipBlanks() {
    while (Pos < Text.size() && IsWhiteSpace(Text[Pos])) {
      ++Pos;
    }
  }

  std::string_view Text;
  size_t Pos = 0;
};

bool ReadAllLines(const std::string& path, std::vector<std::string>& lines) {
  TextFileReader reader;
  if (!reader.Open(path)) {
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    lines.push_back(line);
  }
  return true;
}

void ReadArguments(TokenCursor& input, MacroDescription& description) {
  const std::optional<std::string> count = input.Word();
  int n = 0;
  // A missing or non-numeric count leaves Arguments empty.
  if (!count || !ParseInt(*count, n)) {
    return;
  }
  // Reading stops at the slot limit even when the count is larger, so a count of 30 reads at most
  // 26 pairs.
  for (int k = 0; k < n && k < kMacroArgumentSlots; ++k) {
    const std::optional<char> letter = input.Character();
    const std::optional<std::string> value = letter ? input.Word() : std::nullopt;
    // A pair cut off by the end of the text ends reading, and the pairs read before it are kept.
    if (!value) {
      return;
    }
    description.Arguments.push_back({*letter, *value});
  }
}

}  // namespace

bool ReadMacroDescription(const std::string& path, MacroDescription& description) {
  std::vector<std::string> lines;
  if (!ReadAllLines(path, lines)) {
    return false;
  }
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  // The reset happens only after the file opened, so a failed open leaves the caller's description
  // as it was.
  description = MacroDescription();
  if (!lines.empty()) {
    description.FirstLine = lines[0].substr(0, kLineLimit);
  }
  TokenCursor input(text);
  description.Title = input.Word();
  input.Word();  // a second word, not used
  description.Picture = input.Word();
  description.CallNo = input.Word();
  description.Code = input.Word();
  // Arguments are read only when a code word was found.
  if (description.Code) {
    ReadArguments(input, description);
  }
  return true;
}

bool ReadFirstLine(const std::string& path, std::string& line) {
  TextFileReader reader;
  if (!reader.Open(path)) {
    return false;
  }
  // A file that opens but holds no line gives an empty line and still returns true.
  if (!reader.ReadLine(line, kLineLimit)) {
    line.clear();
  }
  return true;
}

bool ReadMacroListLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  return ReadAllLines(path, lines);
}

std::string MacroFolderOf(const std::string& macroListPath) {
  return FolderPart(macroListPath);
}

std::string MacroFilePath(const std::string& folder, const std::string& name) {
  // Example: ("macros", "a.txt") gives "macros/a.txt", and ("", "a.txt") gives "a.txt".
  return folder.empty() ? name : folder + "/" + name;
}
