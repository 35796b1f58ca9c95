// Names derived from the path of an opened drawing.
#pragma once

#include <string>

// The drawing's own name: the path, with ".cal" appended unless its file name already ends in
// exactly ".cal" (an upper-case ".CAL" gets ".cal" too).
std::string CalNameOf(const std::string& path);

// The NC program name of a drawing name: its extension (from the last dot of the file name)
// replaced by ".ncd", or ".ncd" appended when it has none.
std::string NcNameOf(const std::string& calName);
