// The path file (".p2s"): the magic line "ZUNBELDATAFILE", the path mode, the corner radius of
// a mode-3 path, the picked points and, in mode 1, the elements.
#pragma once

#include "path/plot.h"

// 1 when written; 0 with no name, with a name longer than 255 bytes (FileName unchanged), or
// when the file could not be created or written (FileName holds the name; a previous file of
// that name stays as it was).
int WritePlotFile(TPlot& path, const char* fileName);

// 1 when read; 0 with no name or a name longer than 255 bytes (nothing changed), or when the
// file cannot be opened or does not start with the magic word (only FileName changed). A file
// that ends early keeps the records read so far.
int ReadPlotFile(TPlot& path, const char* fileName);
