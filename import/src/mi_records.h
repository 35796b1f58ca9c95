// Parsers of the top-level records "ASSP", "ASSE" and "PSTAT". Each reads the lines after its
// keyword and appends the record to the reader's list; a record cut off by the end of the file
// or a section line is dropped and the result is false.
#pragma once

#include "import/mi_file.h"

bool ReadMiAssp(TMIFile& reader);
bool ReadMiAssembly(TMIFile& reader);
bool ReadMiSubAssembly(TMIFile& reader, mi_sub_asse& sub);
bool ReadMiPartState(TMIFile& reader);
