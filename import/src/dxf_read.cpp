// ReadDxf: the main reading loop, the sections, the placement of entities and the end steps.
#include "document/import_lines.h"
#include "dxf_reader.h"

namespace {

constexpr char kBinarySentinel[] = "AutoCAD Binary DXF";
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// Files of release 2007 (AC1021) and later hold their texts in UTF-8.
constexpr char kFirstUtf8Release[] = "AC1021";

enum DxfSection { kNoSection = 0, kEntities, kBlocks, kTables, kHeader, kClasses, kObjects };

// The records each entity kind is read into, reused for every entity of the read.
struct WorkingRecords {
  MCircle circle;
  MLine line;
  MPoint point;
  MText text;
  MSpline spline;
};

// The first pair, after refusing a binary file; false when there is no first pair or the file
// is binary (binary is then set).
bool ReadFirstPair(TDxfFile* reader, bool& binary) {
  std::string first;
  binary = false;
  if (!reader->File.ReadLine(first)) {
    reader->Ended = true;
    return false;
  }
  if (first.compare(0, sizeof kBinarySentinel - 1, kBinarySentinel) == 0) {
    binary = true;
    return false;
  }
  if (first.compare(0, sizeof kUtf8Bom - 1, kUtf8Bom) == 0) {
    first.erase(0, sizeof kUtf8Bom - 1);
  }
  return ReadDxfPairAfter(reader, first);
}

bool IsItem(const TDxfFile* reader, const char* name) {
  return reader->Code == 0 && reader->Line == name;
}

// Reads a section that the reader passes over up to its ENDSEC; the HEADER tells the release.
void SkipDxfSection(TDxfFile* reader) {
  bool release = false;
  while (ReadDxfPair(reader)) {
    if (IsItem(reader, "ENDSEC")) {
      reader->Section = kNoSection;
      ReadDxfPair(reader);
      return;
    }
    if (IsItem(reader, "SECTION") || IsItem(reader, "EOF")) {
      return;
    }
    if (release && reader->Code == 1) {
      reader->Utf8 = reader->Line >= kFirstUtf8Release;
    }
    release = reader->Code == 9 && reader->Line == "$ACADVER";
  }
}

// After (0, SECTION): the section's name decides whether the main loop reads it.
void ReadDxfSection(TDxfFile* reader) {
  static constexpr struct {
    const char* name;
    DxfSection section;
  } kRead[] = {
      {"ENTITIES", kEntities}, {"BLOCKS", kBlocks}, {"TABLES", kTables}, {"OBJECTS", kObjects}};
  if (!ReadDxfPair(reader) || reader->Code != 2) {
    return;
  }
  for (const auto& read : kRead) {
    if (reader->Line == read.name) {
      reader->Section = read.section;
      ReadDxfPair(reader);
      return;
    }
  }
  if (reader->Line == "HEADER") {
    reader->Section = kHeader;
  } else if (reader->Line == "CLASSES") {
    reader->Section = kClasses;
  }
  SkipDxfSection(reader);
}

// Block definitions are passed over up to their ENDBLK.
void SkipDxfBlock(TDxfFile* reader) {
  while (ReadDxfPair(reader)) {
    if (IsItem(reader, "ENDBLK")) {
      SkipDxfEntity(reader);
      return;
    }
    if (IsItem(reader, "ENDSEC") || IsItem(reader, "SECTION") || IsItem(reader, "EOF")) {
      return;
    }
  }
}

// The group an entity with this owner handle goes to; entities without owner mark the model
// space used.
MGroup& EntityGroup(TDxfFile* reader, int owner) {
  if (owner == -1) {
    reader->ModelSpace.Used = true;
  }
  return reader->ModelSpace;
}

// Reads the item whose (0, name) pair is current; false when the name is no item of its own.
bool ReadDxfItem(TDxfFile* reader, WorkingRecords& work) {
  const std::string& name = reader->Line;
  if (name == "LINE") {
    EntityGroup(reader, ReadDxfLine(reader, work.line)).AddLine(work.line);
  } else if (name == "ARC") {
    EntityGroup(reader, ReadDxfArc(reader, work.circle)).AddCircle(work.circle);
  } else if (name == "CIRCLE") {
    EntityGroup(reader, ReadDxfCircle(reader, work.circle)).AddCircle(work.circle);
  } else if (name == "POINT") {
    EntityGroup(reader, ReadDxfPoint(reader, work.point)).AddPoint(work.point);
  } else if (name == "TEXT") {
    EntityGroup(reader, ReadDxfText(reader, work.text)).AddText(work.text);
  } else if (name == "MTEXT") {
    EntityGroup(reader, ReadDxfMText(reader, work.text)).AddText(work.text);
  } else if (name == "LWPOLYLINE") {
    EntityGroup(reader, ReadDxfLwPolyline(reader, work.spline)).AddSpline(work.spline);
  } else if (name == "POLYLINE") {
    EntityGroup(reader, ReadDxfPolyline(reader, work.spline)).AddSpline(work.spline);
  } else if (name == "SECTION") {
    ReadDxfSection(reader);
  } else if (name == "ENDSEC") {
    reader->Section = kNoSection;
    ReadDxfPair(reader);
  } else if (name == "LAYER") {
    ReadDxfLayer(reader);
  } else if (name == "LTYPE") {
    ReadDxfLtype(reader);
  } else if (name == "VPORT") {
    ReadVPort(reader);
  } else if (name == "BLOCK") {
    SkipDxfBlock(reader);
  } else {
    return false;
  }
  return true;
}

void ResetReader(TDxfFile* reader) {
  reader->Ltypes.Clear();
  reader->AcadLayers.Clear();
  reader->VPorts.Clear();
  reader->ActiveVPort = -1;
  reader->ModelSpace.Clear();
  reader->ModelSpace.Used = false;
  reader->ModelSpace.Handle = 0;
  reader->ModelSpace.Owner = 0;
  reader->Section = kNoSection;
  reader->Code = 0;
  reader->Line.clear();
  reader->Ended = false;
  reader->Utf8 = false;
}

// The drawing read becomes the document's content.
void StoreLayouts(TDxfFile* reader) {
  AppendGroupToCal(*reader->Target, reader->ModelSpace);
}

}  // namespace

int ReadDxf(TDxfFile* reader, const char* path) {
  if (reader == nullptr) {
    return 0;
  }
  ResetReader(reader);
  if (reader->Target == nullptr || path == nullptr || *path == '\0') {
    return 0;
  }
  reader->Path = path;
  if (!reader->File.Open(reader->Path)) {
    return 0;
  }
  bool binary = false;
  ReadFirstPair(reader, binary);
  if (binary) {
    reader->File.Close();
    return 0;
  }
  WorkingRecords work;
  while (!reader->Ended && !IsItem(reader, "EOF")) {
    if (reader->Code != 0 || !ReadDxfItem(reader, work)) {
      ReadDxfPair(reader);
    }
  }
  reader->File.Close();
  StoreLayouts(reader);
  SetDxfActiveView(reader);
  return 1;
}
