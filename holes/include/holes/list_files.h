// The machining file ".anas", the tool list file ".tools" and the work list file ".ancad".
// Savers return false when the file could not be written completely (the previous file then
// stays as it was); loaders return false, changing nothing, for a file that is not of their
// kind or does not read to its end.
#pragma once

#include <string>

#include "holes/hole_records.h"

// One machining without its positions.
bool SaveDrillingFile(const THOLE& hole, const std::string& path);
// Replaces the machining's name, first integer, CallNo and steps; keeps its positions.
bool LoadDrillingFile(THOLE& hole, const std::string& path);

// All machinings without positions.
bool SaveToolsList(const THOLES& holes, const std::string& path);
// Replaces the machinings (FileName stays); they come without positions, unchecked.
bool LoadToolsList(THOLES& holes, const std::string& path);

// The whole job: title CalName, machinings with positions. On success FileName := path and
// Modified := false.
bool SaveWorkList(WORK& work, const std::string& path);
// ClearWork, then CalName from the title, FileName := path, the machinings appended, Modified
// := false.
bool LoadWorkList(WORK& work, const std::string& path);
