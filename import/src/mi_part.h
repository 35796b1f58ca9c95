// Part blocks of a ".mi" file and the skip over lines the reader does not know.
#pragma once

#include "import/mi_file.h"

// What the reading loop does after a part block.
enum MiPartEnd {
  kMiStop = 0,      // the file ended before the part's name
  kMiReadNext = 1,  // read the next line
  kMiTestLine = 2,  // reader.Line holds a section line still to be tested
};

// Reads lines up to the next "|~" or "#~" line; false when the file ends first. A "|~" line is
// consumed with the skipped lines, a "#~" line is left in reader.Line.
bool SkipToMarker(TMIFile& reader);

// Reads one part block, from its name line on, and appends it to reader.Parts. The block ends
// at the next "#~6" line (left in reader.Line) or at the end of the file.
MiPartEnd ReadMiPart(TMIFile& reader);
