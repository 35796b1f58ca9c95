// ReadDxf: the main reading loop, the sections, the placement of entities and the end steps.
#include "document/import_lines.h"
#include "dxf_reader.h"
#include "platform/write_failure.h"

namespace {

constexpr char kBinarySentinel[] = "AutoCAD Binary DXF";
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

enum DxfSection { kNoSection = 0, kEntities, kBlocks, kTables, kHeader, kClasses, kObjects };
// The names of the sections by their number; the sections of other names keep Section as it was.
constexpr const char* kSectionNames[] = {"",       "ENTITIES", "BLOCKS", "TABLES",
                                         "HEADER", "CLASSES",  "OBJECTS"};

// The records each item kind is read into, reused for every item of the read.
struct WorkingRecords {
  DxfWorkingRecords entities;
  DXFBlock block;
  MViewPort viewport;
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

// The header variables that tell how the file's texts are written.
struct TextVariables {
  std::string release;   // $ACADVER
  std::string codePage;  // $DWGCODEPAGE
  std::string* reading = nullptr;
  bool seen = false;

  // Takes the current pair when it names one of the variables or gives its value.
  void Take(const TDxfFile* reader) {
    if (reading != nullptr && (reader->Code == 1 || reader->Code == 3)) {
      *reading = reader->Line;
      seen = true;
    }
    reading = nullptr;
    if (reader->Code == 9) {
      reading = reader->Line == "$ACADVER"       ? &release
                : reader->Line == "$DWGCODEPAGE" ? &codePage
                                                 : nullptr;
    }
  }
};

// Reads a section that the reader passes over up to its ENDSEC; the HEADER tells the release
// and the code page of the texts.
void SkipDxfSection(TDxfFile* reader) {
  TextVariables variables;
  while (ReadDxfPair(reader) && !IsDxfItem(reader, "SECTION") && !IsDxfItem(reader, "EOF") &&
         !IsDxfItem(reader, "ENDSEC")) {
    variables.Take(reader);
  }
  if (variables.seen) {
    reader->TextCharset = DxfTextCharset(variables.release, variables.codePage);
  }
  if (IsDxfItem(reader, "ENDSEC")) {
    reader->Section = kNoSection;
    ReadDxfPair(reader);
  }
}

// After (0, SECTION): the section's name decides whether the main loop reads it.
void ReadDxfSection(TDxfFile* reader) {
  static constexpr DxfSection kRead[] = {kEntities, kBlocks, kTables, kObjects};
  if (!ReadDxfPair(reader) || reader->Code != 2) {
    return;
  }
  for (const DxfSection section : kRead) {
    if (reader->Line == kSectionNames[section]) {
      reader->Section = section;
      ReadDxfPair(reader);
      return;
    }
  }
  for (const DxfSection section : {kHeader, kClasses}) {
    if (reader->Line == kSectionNames[section]) {
      reader->Section = section;
    }
  }
  SkipDxfSection(reader);
}

// After (0, ENDSEC): the end of the BLOCKS section lists the layout blocks, the end of the
// OBJECTS section applies the layouts.
void EndDxfSection(TDxfFile* reader) {
  if (reader->Section == kBlocks) {
    CollectLayoutBlocks(reader);
  } else if (reader->Section == kObjects) {
    ApplyDxfLayouts(reader);
  }
  reader->Section = kNoSection;
  ReadDxfPair(reader);
}

// Reads the item whose (0, name) pair is current; false when the name is no item of its own.
bool ReadDxfItem(TDxfFile* reader, WorkingRecords& work) {
  // Entities outside block definitions go to the group that owns them.
  auto ownerGroup = [&](int owner, bool) -> MGroup* { return &DxfOwnerGroup(reader, owner); };
  if (ReadDxfPlainEntity(reader, work.entities, ownerGroup)) {
    return true;
  }
  const std::string_view name = reader->Line;
  if (name == "SECTION") {
    ReadDxfSection(reader);
  } else if (name == "ENDSEC") {
    EndDxfSection(reader);
  } else if (name == "LAYER") {
    ReadDxfLayer(reader);
  } else if (name == "LTYPE") {
    ReadDxfLtype(reader);
  } else if (name == "VPORT") {
    ReadVPort(reader);
  } else if (name == "BLOCK") {
    ReadDxfBlock(reader, work.block, work.entities);
    reader->Blocks.Add(work.block);
  } else if (name == "INSERT") {
    AddDxfInsert(reader);
  } else if (name == "DIMENSION") {
    AddDxfDimension(reader);
  } else if (name == "VIEWPORT") {
    DxfOwnerGroup(reader, ReadViewPort(reader, work.viewport)).AddViewPort(work.viewport);
  } else if (name == "BLOCK_RECORD") {
    ReadBlockRecord(reader);
  } else if (name == "LAYOUT") {
    ReadDxfLayout(reader);
  } else {
    return false;
  }
  return true;
}

void ResetReader(TDxfFile* reader) {
  reader->Ltypes.Clear();
  reader->AcadLayers.Clear();
  reader->VPorts.Clear();
  reader->ViewPorts.Clear();
  reader->BlockRecords.Clear();
  reader->DxfLayouts.Clear();
  reader->Blocks.Clear();
  reader->LayoutBlocks.Clear();
  reader->LayoutHandles.clear();
  reader->ActiveVPort = -1;
  reader->ModelSpace.Clear();
  reader->ModelSpace.Inserts.Clear();
  reader->ModelSpace.Dimensions.Clear();
  reader->ModelSpace.Used = false;
  reader->ModelSpace.Handle = 0;
  reader->ModelSpace.Owner = 0;
  reader->Section = kNoSection;
  reader->Code = 0;
  reader->Line = {};
  reader->Ended = false;
  reader->TextCharset.clear();
  reader->PointCells = DxfPointCells();
  reader->Notes = DrawingLoadNotes();
}

// A file that ends before its EOF item was cut off: what was read is kept, and the notes say in
// which section the cut fell.
void NoteEarlyEnd(TDxfFile* reader) {
  if (!reader->Ended || !reader->File.AtEnd()) {
    return;
  }
  reader->Notes.EndedEarly = true;
  reader->Notes.EndedIn = kSectionNames[reader->Section];
}

// The end steps, once the file is read. The inserts and dimensions are expanded before the
// viewports are mapped, so that the port groups show the blocks placed in the model space.
void FinishDxfRead(TDxfFile* reader) {
  FinishModelSpace(reader);
  ExpandInserts(reader);
  ExpandDimensions(reader);
  MapPaperViewports(reader);
  AddRemainingBlocks(reader);
  StoreLayouts(reader);
  SetDxfActiveView(reader);
}

}  // namespace

int ReadDxf(TDxfFile* reader, const char* path, std::string* reason) {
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
    Fail(reason, "binary DXF files are not read");
    return 0;
  }
  WorkingRecords work;
  // A section, or an entity or table entry outside of one.
  bool itemFound = false;
  while (!reader->Ended && !IsDxfItem(reader, "EOF")) {
    if (reader->Code == 0 && ReadDxfItem(reader, work)) {
      itemFound = true;
    } else {
      ReadDxfPair(reader);
    }
  }
  NoteEarlyEnd(reader);
  reader->File.Close();
  if (!itemFound) {
    Fail(reason, "no drawing found: no DXF section or entity");
    return 0;
  }
  FinishDxfRead(reader);
  return 1;
}
