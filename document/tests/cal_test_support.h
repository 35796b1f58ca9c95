// Reading drawing data files and texts in the file tests.
#pragma once

#include <string>

#include "document/document.h"

// Reads a data file into doc (emptied first in replace mode) as the file opener does; the
// reader's result, or -1 when the file does not open or has no magic word.
int LoadCal(TCal& doc, const std::string& path, bool replace);
// The same for file contents given as text.
int LoadCalText(TCal& doc, const std::string& text, bool replace = true);
// Bytes of the data file that SaveCalFile writes for doc.
std::string SavedBytes(TCal& doc);
