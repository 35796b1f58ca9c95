// Parsers of the point and element records of a part block. Each reads the lines after its
// keyword into the given work record; false as soon as the record ended early (end of the file
// or a section line), the fields not reached keeping their values.
#pragma once

#include "import/mi_file.h"

bool ReadMiPoint(TMIFile& reader, mi_point& point);
bool ReadMiLin(TMIFile& reader, mi_lin& line);
bool ReadMiChanfer(TMIFile& reader, mi_chanfer& chamfer);
bool ReadMiClin(TMIFile& reader, mi_clin& line);
bool ReadMiArc(TMIFile& reader, mi_arc& arc);
bool ReadMiFillet(TMIFile& reader, mi_fillet& fillet);
bool ReadMiCir(TMIFile& reader, mi_cir& circle);
bool ReadMiCcir(TMIFile& reader, mi_ccir& circle);
bool ReadMiText(TMIFile& reader, mi_text& text);
