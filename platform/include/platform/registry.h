// The settings store: an ini-file view over a key such as "Software\Kv\Zunbel".
// Key "Software\Kv\<Name>" is the file $XDG_CONFIG_HOME/Kv/<Name>.ini (default ~/.config).
// Values are CP932 text in memory and UTF-8 in the file.
#pragma once

#include <string>

class TRegIniFile {
 public:
  explicit TRegIniFile(const std::string& key);

  int ReadInteger(const std::string& section, const std::string& name, int def) const;
  double ReadFloat(const std::string& section, const std::string& name, double def) const;
  // A bool is stored as an integer; non-zero reads as true.
  bool ReadBool(const std::string& section, const std::string& name, bool def) const;
  std::string ReadString(const std::string& section, const std::string& name,
                         const std::string& def) const;

  // Each write saves the file at once; false when it could not be saved.
  bool WriteInteger(const std::string& section, const std::string& name, int value);
  bool WriteFloat(const std::string& section, const std::string& name, double value);
  bool WriteBool(const std::string& section, const std::string& name, bool value);
  bool WriteString(const std::string& section, const std::string& name, const std::string& value);

  // Paths are file-system (UTF-8) bytes and are stored as they are.
  std::string ReadPath(const std::string& section, const std::string& name,
                       const std::string& def) const;
  bool WritePath(const std::string& section, const std::string& name, const std::string& value);

  bool ValueExists(const std::string& section, const std::string& name) const;
  // The section holds at least one value.
  bool SectionExists(const std::string& section) const;
  // Sub-key "<key>\<name>" exists: its file exists, or this key holds a section of that name.
  bool KeyExists(const std::string& name) const;
  // Erases sub-key "<key>\<name>" with all its sections and values (its file, or the section of
  // that name); true when nothing of it is left.
  bool EraseSection(const std::string& name);

  // File that holds a key; empty for a key with no file of its own.
  static std::string KeyFilePath(const std::string& key);
  // Removes what writes of the sub-keys' files left in the key's folder when their process
  // ended in the middle of one (a crash): "Software\Kv" cleans the folder of Zunbel.ini,
  // cal.ini and the others.
  static void RemoveStaleWrites(const std::string& key);

 private:
  // Stored text of a value, CP932; false when the value is missing.
  bool ReadText(const std::string& section, const std::string& name, std::string& text) const;
  bool WriteText(const std::string& section, const std::string& name, const std::string& text);
  // The value as it stands in the file.
  bool ReadRaw(const std::string& section, const std::string& name, std::string& text) const;
  bool WriteRaw(const std::string& section, const std::string& name, const std::string& text);

  std::string Key;
  std::string Path;
};
