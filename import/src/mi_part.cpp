#include "mi_part.h"

#include "mi_elements.h"
#include "mi_lines.h"

namespace {

// The work records of one part block: a record line fills the record of its kind, and a field
// that a record does not supply keeps the value its kind had before.
struct MiWorkRecords {
  mi_point Point;
  mi_lin Lin;
  mi_clin Clin;
  mi_chanfer Chanfer;
  mi_arc Arc;
  mi_fillet Fillet;
  mi_cir Cir;
  mi_ccir Ccir;
  mi_text Text;
};

template <typename Record>
void ReadInto(TMIFile& reader, bool (*parse)(TMIFile&, Record&), Record& work,
              MARRY<Record>& list) {
  parse(reader, work);
  list.Add(work);
}

// Reads the element whose keyword is in reader.Line; false when the line is no element keyword.
bool ReadMiElement(TMIFile& reader, TMIPart& part, MiWorkRecords& work) {
  const std::string& line = reader.Line;
  if (line == "P") {
    ReadInto(reader, ReadMiPoint, work.Point, part.Points);
    if (part.Points.Count == 1) {
      part.FirstPoint = part.Points.Data[0].No;
    }
  } else if (StartsWith(line, "LIN")) {
    ReadInto(reader, ReadMiLin, work.Lin, part.Lines);
  } else if (StartsWith(line, "CLIN")) {
    ReadInto(reader, ReadMiClin, work.Clin, part.CLines);
  } else if (StartsWith(line, "CHA")) {
    ReadInto(reader, ReadMiChanfer, work.Chanfer, part.Chamfers);
  } else if (StartsWith(line, "ARC")) {
    ReadInto(reader, ReadMiArc, work.Arc, part.Arcs);
  } else if (StartsWith(line, "FIL")) {
    ReadInto(reader, ReadMiFillet, work.Fillet, part.Fillets);
  } else if (StartsWith(line, "CIR")) {
    ReadInto(reader, ReadMiCir, work.Cir, part.Circles);
  } else if (StartsWith(line, "CCIR")) {
    ReadInto(reader, ReadMiCcir, work.Ccir, part.CCircles);
  } else if (StartsWith(line, "TEX")) {
    ReadInto(reader, ReadMiText, work.Text, part.Texts);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool SkipToMarker(TMIFile& reader) {
  while (NextMiLine(reader)) {
    if (StartsWith(reader.Line, "|~") || IsMiMarker(reader.Line)) {
      return true;
    }
  }
  return false;
}

MiPartEnd ReadMiPart(TMIFile& reader) {
  TMIPart part;
  // A section line in place of the name leaves the part unnamed and is tested below.
  bool lineToTest = false;
  if (!ReadMiString(reader, part.Name)) {
    if (!IsMiMarker(reader.Line)) {
      return kMiStop;
    }
    lineToTest = true;
  }
  MiWorkRecords work;
  while (lineToTest || NextMiLine(reader)) {
    lineToTest = false;
    if (reader.Line == "#~6") {
      reader.Parts.Add(part);
      return kMiTestLine;
    }
    if (IsMiMarker(reader.Line)) {
      continue;
    }
    if (!ReadMiElement(reader, part, work) && !SkipToMarker(reader)) {
      break;
    }
    lineToTest = IsMiMarker(reader.Line);
  }
  reader.Parts.Add(part);
  return kMiReadNext;
}
