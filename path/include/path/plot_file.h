// The path file (".p2s"): the magic line "ZUNBELDATAFILE", the path mode, the corner radius of
// a mode-3 path, the picked points and, in mode 1, the elements.
#pragma once

#include <cstddef>
#include <string>

#include "path/plot.h"

// Storage that the points and elements of one path file may take; a file that holds more is
// refused rather than exhausting memory.
inline constexpr size_t kPlotFileBudget = size_t{512} << 20;

// 1 when written; 0 with no name, with a name longer than 255 bytes (FileName unchanged), when
// the file could not be created or written, or when a number to be written is not finite (the
// reason in *reason when given); FileName then holds the name, and a previous file of that name
// stays as it was. A name or label that is empty or holds blanks is written as one word: each
// blank as "_", an empty one as "_".
int WritePlotFile(TPlot& path, const char* fileName, std::string* reason = nullptr);

// 1 when read; 0 with no name or a name longer than 255 bytes (nothing changed), or when the
// file cannot be opened or does not start with the magic word, holds a record whose code is not
// its kind's, a word that is no number where a number belongs ("inf" and "nan" among them), or
// points and elements that would take more than budget bytes (only FileName changed; the reason,
// for the last three, in *reason when given). A file that ends early keeps the records read so
// far.
int ReadPlotFile(TPlot& path, const char* fileName, std::string* reason = nullptr,
                 size_t budget = kPlotFileBudget);
