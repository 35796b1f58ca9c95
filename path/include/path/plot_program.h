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
// The same program held in memory, lines ending in "\n": false, with the reason in error when
// given, where WritePlotProgram would refuse it before creating its file.
bool PlotProgramText(TPlot& path, bool xyMode, std::string& text, std::string* error = nullptr);

// Whether the body of the path's program moves the cutter: a chain of elements (Trim and AraR
// modes) with an element, a free-hand polyline (Ara mode) with two points, points (any other mode)
// with one.
bool PlotHasMoves(const TPlot& path);
