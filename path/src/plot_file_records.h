// The records of the path file after its magic line.
#pragma once

#include "path/plot.h"

class TextFileWriter;
class WordReader;

inline constexpr char PlotFileMagic[] = "ZUNBELDATAFILE";

// Writes mode, corner radius, points and elements; always 1. Leaves the arrays' cursors on
// their last items.
int WritePlotData(TPlot& path, TextFileWriter& out);
// Reads them into a cleared path; always 1. Stops at the first record that cannot be read.
int ReadPlotData(TPlot& path, WordReader& in);
