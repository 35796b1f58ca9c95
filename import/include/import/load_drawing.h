// Opening a file as a drawing: data files, DXF, ME10 and X/Y text.
#pragma once

#include <string>

#include "document/document.h"
#include "import/load_notes.h"

// Loads the file at path into doc, replacing its contents (layouts kept, FileName set to path)
// or adding to them. The reader is chosen by the first word (data file magic), ".dxf" in the
// path, a first line beginning "#~" (ME10), or else X/Y text. Returns the reader's result (1 on
// success); on 0 the document is left exactly as it was and reason, when given, tells why (the
// file could not be read, or the reader found no drawing in it). A DXF file is fitted to a window
// of doc's ViewPixelWidth x ViewPixelHeight when it has an active view. notes, when given, tells
// what a successful load left out and whether it set the view.
int LoadDrawing(TCal* doc, const char* path, bool replace, DrawingLoadNotes* notes = nullptr,
                std::string* reason = nullptr);
