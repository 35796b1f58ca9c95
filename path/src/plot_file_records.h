// The records of the path file after its magic line.
#pragma once

#include <cstddef>
#include <string>

#include "path/plot.h"

class TextFileWriter;
class WordReader;

inline constexpr char PlotFileMagic[] = "ZUNBELDATAFILE";

// Writes mode, corner radius, points and elements. Names and labels are written as one word each
// (see PlotFileWord). False, with the reason, at a number written that is not finite (the output
// is then not to be kept). Leaves the arrays' cursors on the last items written.
bool WritePlotData(TPlot& path, TextFileWriter& out, std::string* reason);
// Reads them into a cleared path. 1 when read, also when the input ends early (the records before
// kept); 0, with the reason, when a record's code is not its kind's, a number is no number
// ("inf" and "nan" among them) or the points and elements would take more than budget bytes.
int ReadPlotData(TPlot& path, WordReader& in, size_t budget, std::string* reason);

// A name or label as the reader takes it back as one word: each blank (and the end-of-file
// byte) becomes "_", and an empty one is "_".
std::string PlotFileWord(std::string_view name);
