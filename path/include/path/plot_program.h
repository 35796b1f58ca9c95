// The NC program of a toolpath: file, program and cycle parts from the templates of the
// path's output settings, then the path's moves, optionally repeated over depth passes.
#pragma once

#include <string>

#include "path/plot.h"

// Writes the program to path.Post->file, axes named X and Y when xyMode, else Z and X with the
// second coordinate halved. True when written; false, with the reason in error when given, when
// the path has no output settings or no tool, when its depth values would make no finite
// program, or when the file could not be created or written (a previous file then stays as it
// was).
bool WritePlotProgram(TPlot& path, bool xyMode, std::string* error = nullptr);
