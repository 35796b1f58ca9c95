// The macro list file and the macro description files of the macro-call dialog. Texts are CP932
// as the files hold them; file names are file-system bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Argument slots of the dialog.
inline constexpr int kMacroArgumentSlots = 26;

struct MacroArgument {
  char Letter = 0;
  std::string Value;  // default value shown for reference
};

// The items of a description file, in file order; an item the file ends before is empty.
struct MacroDescription {
  std::string FirstLine;  // the combo entry, at most 255 bytes
  std::optional<std::string> Title;
  std::optional<std::string> Picture;  // file name beside the macro list
  std::optional<std::string> CallNo;
  std::optional<std::string> Code;  // the cycle template
  // The pairs read, at most kMacroArgumentSlots (further pairs are dropped); none unless the
  // count was read as a number.
  std::vector<MacroArgument> Arguments;
};

// Reads a description file; false when it cannot be opened.
bool ReadMacroDescription(const std::string& path, MacroDescription& description);
// The first line of a file (at most 255 bytes); false when it cannot be opened.
bool ReadFirstLine(const std::string& path, std::string& line);
// The lines of the macro list; false when it cannot be opened.
bool ReadMacroListLines(const std::string& path, std::vector<std::string>& lines);
// The folder of the macro list, where its files and pictures are looked for.
std::string MacroFolderOf(const std::string& macroListPath);
// folder + "/" + name (the name alone when the folder is empty).
std::string MacroFilePath(const std::string& folder, const std::string& name);
