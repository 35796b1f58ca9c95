// Paths are file-system (UTF-8) bytes, never converted to CP932; "/" separates folders and
// paths from files or settings may use "\" too.
#pragma once

#include <string>

// Folder of the running executable, without a trailing separator.
std::string ProgramFolder();
// Turns every "\" into "/".
std::string NormalisePath(const std::string& path);
// File name part after the last "/" or "\".
std::string FileNamePart(const std::string& path);
// Folder part before the last "/" or "\" (empty when none).
std::string FolderPart(const std::string& path);
bool FileExists(const std::string& path);
