/*
 * Wraps the reader's file so that every read lands in reader.Line. Record reads refuse section
 * lines, and the typed readers convert a line only after it was accepted, so a failed read leaves
 * the target unchanged.
 */
#include "mi_lines.h"

#include "platform/number_text.h"

bool NextMiLine(TMIFile& reader) {
  return reader.File.ReadLine(reader.Line);
}

bool NextMiRecordLine(TMIFile& reader) {
  return NextMiLine(reader) && !IsMiMarker(reader.Line);
}

bool ReadMiInt(TMIFile& reader, int& value) {
  if (!NextMiRecordLine(reader)) {
    return false;
  }
  value = MiInt(reader.Line);
  return true;
}

bool ReadMiReal(TMIFile& reader, double& value) {
  if (!NextMiRecordLine(reader)) {
    return false;
  }
  value = MiReal(reader.Line);
  return true;
}

bool ReadMiString(TMIFile& reader, std::string& value) {
  if (!NextMiRecordLine(reader)) {
    return false;
  }
  value = reader.Line;
  return true;
}

bool ReadMiIntList(TMIFile& reader, int count, MARRY<int>& list) {
  for (int i = 0; i < count; ++i) {
    int item = 0;
    if (!ReadMiInt(reader, item)) {
      return false;
    }
    // Items are appended to what the list already holds; callers clear it first.
    list.Add(item);
  }
  return true;
}

int MiInt(const std::string& line) {
  return LeadingInt(line.c_str());
}

double MiReal(const std::string& line) {
  return LeadingDouble(line.c_str());
}
