// Line access of the ".mi" reader: whole lines into TMIFile::Line and the field conversions.
#pragma once

#include <string>
#include <string_view>

#include "document/marry.h"
#include "import/mi_file.h"

inline bool StartsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// A section line ("#~..."): it ends any record being read.
inline bool IsMiMarker(std::string_view line) {
  return StartsWith(line, "#~");
}

// Reads the next line into reader.Line; false (Line empty) at the end of the file.
bool NextMiLine(TMIFile& reader);

// Reads the next line of a record; false at the end of the file and at a section line, which
// is left in reader.Line for the enclosing loop to test.
bool NextMiRecordLine(TMIFile& reader);

// Record fields, one line each, converted as atol and strtod do; false, leaving the field
// unchanged, when the record ended.
bool ReadMiInt(TMIFile& reader, int& value);
bool ReadMiReal(TMIFile& reader, double& value);
bool ReadMiString(TMIFile& reader, std::string& value);

// Appends count integer lines to list (none when count <= 0).
bool ReadMiIntList(TMIFile& reader, int count, MARRY<int>& list);

// A line converted as atol and strtod do (0 when it holds no number).
int MiInt(const std::string& line);
double MiReal(const std::string& line);
