// The INI files behind the settings store: UTF-8 text, [section] groups of name=value lines.
#pragma once

#include <map>
#include <string>
#include <string_view>

// Orders names as the registry compares them: ASCII letters without regard to case.
struct NoCaseLess {
  bool operator()(std::string_view a, std::string_view b) const;
  using is_transparent = void;
};

bool EqualNoCase(std::string_view a, std::string_view b);

using IniValues = std::map<std::string, std::string, NoCaseLess>;
using IniSections = std::map<std::string, IniValues, NoCaseLess>;

// Sections of an INI file; none when the file is missing or unreadable.
IniSections ReadIniFile(const std::string& path);
// Replaces the file atomically (creating its folder); sections without values are left out.
bool WriteIniFile(const std::string& path, const IniSections& sections);
