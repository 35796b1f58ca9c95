/*
 * Maps registry-style keys, which are CP932 text separated by backslashes, onto INI files under
 * the user's config folder. Every read reloads the key's whole file, and every write reads it,
 * changes one value and rewrites it with WriteIniFile. Text values are stored as UTF-8 and handed
 * back as CP932, while the Raw and Path methods pass values unconverted. A sub-key's file sits in
 * a folder named like its parent's file without ".ini".
 */
#include "platform/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ini_file.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"
#include "platform/number_text.h"
#include "platform/paths.h"

namespace {

constexpr char kIniExtension[] = ".ini";

std::string ConfigHome() {
  const char* xdg = getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME is used only when it is absolute. Otherwise HOME, then the password database,
  // is used. With none of them the result is empty, and KeyFilePath then gives every key an empty
  // path.
  if (xdg != nullptr && xdg[0] == '/') {
    return xdg;
  }
  const char* home = getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return home != nullptr ? std::string(home) + "/.config" : std::string();
}

std::vector<std::string> SplitKey(const std::string& utf8Key) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = utf8Key.find('\\', start);
    // With npos the substr takes the rest. Empty parts are dropped, so doubled, leading or
    // trailing backslashes give the same parts as without them.
    std::string part = utf8Key.substr(start, end - start);
    if (!part.empty()) {
      parts.push_back(part);
    }
    if (end == std::string::npos) {
      return parts;
    }
    start = end + 1;
  }
}

// A key part must stay one file or folder name inside the settings folder.
bool IsPlainName(const std::string& part) {
  return part != "." && part != ".." && part.find('/') == std::string::npos;
}

// A registry value named in UTF-8, as the INI file holds it.
struct ValueName {
  ValueName(const std::string& section, const std::string& name)
      : Section(Cp932ToUtf8(section)), Name(Cp932ToUtf8(name)) {}
  std::string Section;
  std::string Name;
};

const std::string* FindValue(const IniSections& sections, const ValueName& value) {
  auto section = sections.find(value.Section);
  if (section == sections.end()) {
    return nullptr;
  }
  auto found = section->second.find(value.Name);
  return found == section->second.end() ? nullptr : &found->second;
}

}  // namespace

TRegIniFile::TRegIniFile(const std::string& key) : Key(key), Path(KeyFilePath(key)) {}

// Example: "Software\App\View" becomes the config home plus "/App/View.ini". The leading
// "Software" is dropped without regard to case. A part ".", ".." or one holding "/" makes the
// whole path empty.
std::string TRegIniFile::KeyFilePath(const std::string& key) {
  // Key names are split after conversion: a CP932 trail byte can equal "\".
  std::vector<std::string> parts = SplitKey(Cp932ToUtf8(key));
  if (!parts.empty() && EqualNoCase(parts.front(), "Software")) {
    parts.erase(parts.begin());
  }
  std::string home = ConfigHome();
  if (parts.empty() || home.empty()) {
    return {};
  }
  std::string path = home;
  for (const std::string& part : parts) {
    if (!IsPlainName(part)) {
      return {};
    }
    path += "/" + part;
  }
  return path + kIniExtension;
}

void TRegIniFile::RemoveStaleWrites(const std::string& key) {
  const std::string file = KeyFilePath(key);
  // The folder of the sub-keys is the key's file without its extension.
  if (!file.empty()) {
    RemoveStaleTemporaries(file.substr(0, file.size() - std::strlen(kIniExtension)));
  }
}

// ReadRaw returns the stored UTF-8 unchanged, and ReadPath does too.
bool TRegIniFile::ReadText(const std::string& section, const std::string& name,
                           std::string& text) const {
  if (!ReadRaw(section, name, text)) {
    return false;
  }
  text = Utf8ToCp932(text);
  return true;
}

bool TRegIniFile::WriteText(const std::string& section, const std::string& name,
                            const std::string& text) {
  return WriteRaw(section, name, Cp932ToUtf8(text));
}

bool TRegIniFile::ReadRaw(const std::string& section, const std::string& name,
                          std::string& text) const {
  IniSections sections = ReadIniFile(Path);
  const std::string* value = FindValue(sections, ValueName(section, name));
  if (value == nullptr) {
    return false;
  }
  text = *value;
  return true;
}

bool TRegIniFile::WriteRaw(const std::string& section, const std::string& name,
                           const std::string& text) {
  if (Path.empty()) {
    return false;
  }
  IniSections sections = ReadIniFile(Path);
  ValueName value(section, name);
  // operator[] creates the section and value when missing. The file is rewritten with every other
  // value as it was just read.
  sections[value.Section][value.Name] = text;
  return WriteIniFile(Path, sections);
}

std::string TRegIniFile::ReadPath(const std::string& section, const std::string& name,
                                  const std::string& def) const {
  std::string text;
  return ReadRaw(section, name, text) ? text : def;
}

bool TRegIniFile::WritePath(const std::string& section, const std::string& name,
                            const std::string& value) {
  return WriteRaw(section, name, value);
}

int TRegIniFile::ReadInteger(const std::string& section, const std::string& name, int def) const {
  std::string text;
  int value = 0;
  // ParseInt trims blanks and rejects any other text and values outside int. So " 42 " reads 42
  // and "42px" gives def.
  return ReadText(section, name, text) && ParseInt(text, value) ? value : def;
}

double TRegIniFile::ReadFloat(const std::string& section, const std::string& name,
                              double def) const {
  std::string text;
  double value = 0;
  return ReadText(section, name, text) && ParseDouble(text, value) ? value : def;
}

bool TRegIniFile::ReadBool(const std::string& section, const std::string& name, bool def) const {
  // Any nonzero integer is true, so "2" reads as true. Unparsable text gives def.
  return ReadInteger(section, name, def ? 1 : 0) != 0;
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& name,
                                    const std::string& def) const {
  std::string text;
  return ReadText(section, name, text) ? text : def;
}

bool TRegIniFile::WriteInteger(const std::string& section, const std::string& name, int value) {
  return WriteText(section, name, FormatText("%d", value));
}

bool TRegIniFile::WriteFloat(const std::string& section, const std::string& name, double value) {
  // 17 significant digits read back as the same double.
  return WriteText(section, name, FormatText("%.17g", value));
}

bool TRegIniFile::WriteBool(const std::string& section, const std::string& name, bool value) {
  return WriteInteger(section, name, value ? 1 : 0);
}

bool TRegIniFile::WriteString(const std::string& section, const std::string& name,
                              const std::string& value) {
  return WriteText(section, name, value);
}

bool TRegIniFile::ValueExists(const std::string& section, const std::string& name) const {
  std::string text;
  return ReadText(section, name, text);
}

bool TRegIniFile::SectionExists(const std::string& section) const {
  IniSections sections = ReadIniFile(Path);
  auto found = sections.find(Cp932ToUtf8(section));
  // A section without values counts as absent, matching WriteIniFile, which leaves such sections
  // out.
  return found != sections.end() && !found->second.empty();
}

bool TRegIniFile::KeyExists(const std::string& name) const {
  std::string subKeyPath = KeyFilePath(Key + "\\" + name);
  // A sub-key exists either as its own file or as a section of the same name in this key's file.
  return (!subKeyPath.empty() && FileExists(subKeyPath)) || SectionExists(name);
}

bool TRegIniFile::EraseSection(const std::string& name) {
  std::string subKeyPath = KeyFilePath(Key + "\\" + name);
  // errno is read only when remove fails. A missing file, or a sub-key without a path, counts as
  // erased.
  bool erased = subKeyPath.empty() || remove(subKeyPath.c_str()) == 0 || errno == ENOENT;
  IniSections sections = ReadIniFile(Path);
  if (sections.erase(Cp932ToUtf8(name)) > 0) {
    // The file is rewritten only when the section was there, and the result is false if either
    // step failed.
    erased = WriteIniFile(Path, sections) && erased;
  }
  return erased;
}
