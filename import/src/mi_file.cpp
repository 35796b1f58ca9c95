// Top-level read of ".mi" files: header, top-level records and part blocks.
#include "import/mi_file.h"

#include "import/mi_document.h"
#include "mi_lines.h"
#include "mi_part.h"
#include "mi_records.h"
#include "platform/write_failure.h"

namespace {

// Lines of the header after its "#~3" line; the last of them holds the version.
constexpr int kHeaderLines = 12;

// Reads up to and through the header; false when the file has no "#~3" line. A header cut short
// takes its version from the last line read.
bool ReadMiVersion(TMIFile& reader) {
  do {
    if (!NextMiLine(reader)) {
      return false;
    }
  } while (!StartsWith(reader.Line, "#~3"));
  std::string last = reader.Line;
  for (int i = 0; i < kHeaderLines && NextMiRecordLine(reader); ++i) {
    last = reader.Line;
  }
  double version = MiReal(last);
  if (version != 0) {
    reader.Version = version;
  }
  return true;
}

// Reads the top-level records and the part blocks after the header.
void ReadMiBody(TMIFile& reader) {
  bool lineToTest = IsMiMarker(reader.Line);
  while (lineToTest || NextMiLine(reader)) {
    lineToTest = false;
    const std::string& line = reader.Line;
    if (line == "#~6") {
      MiPartEnd end = ReadMiPart(reader);
      if (end == kMiStop) {
        return;
      }
      lineToTest = end == kMiTestLine;
      continue;
    }
    if (IsMiMarker(line)) {
      continue;
    }
    if (line == "ASSP") {
      ReadMiAssp(reader);
    } else if (line == "ASSE") {
      ReadMiAssembly(reader);
    } else if (line == "PSTAT") {
      ReadMiPartState(reader);
    } else if (!SkipToMarker(reader)) {
      return;
    }
    lineToTest = IsMiMarker(reader.Line);
  }
}

}  // namespace

int ReadMiFile(TMIFile* reader, const char* path, std::string* reason) {
  if (reader == nullptr || reader->Cal == nullptr) {
    return 0;
  }
  if (path != nullptr && path[0] != '\0') {
    reader->Path = path;
  }
  if (reader->Path.empty() || !reader->File.Open(reader->Path)) {
    return 0;
  }
  reader->Line.clear();
  bool hasHeader = ReadMiVersion(*reader);
  if (hasHeader) {
    ReadMiBody(*reader);
  }
  reader->File.Close();
  if (!hasHeader) {
    Fail(reason, "no drawing found: no ME10 header record");
    return 0;
  }
  BuildMiDocument(*reader);
  return 1;
}
