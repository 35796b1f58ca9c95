// The DXF drawing reader: the reader object TDxfFile, its table records and ReadDxf.
#pragma once

#include <string>

#include "document/document.h"
#include "document/group.h"
#include "document/marry.h"
#include "platform/text_file.h"

// One LTYPE table entry.
struct TLtype {
  char Name[256] = {};
  int Flags = 0;
  char Description[256] = {};
  char Alignment = 0;
  int ElementCount = 0;
  double PatternLength = 0;
  double DashLengths[20] = {};
  int DashCount = 0;  // DashLengths in use
};

struct TLtypeList : MARRY<TLtype> {};

// One layer as the DXF file names it.
struct TACADLayer {
  char Name[256] = {};
  char LineTypeName[256] = "CONTINUOUS";
  int Flags = 0;
  int Color = 0;
};

struct TACADLayerList : MARRY<TACADLayer> {};

// One VPORT table entry; "*ACTIVE" is the view the file was last shown in.
struct TVPort {
  char Name[256] = {};
  double CornerX = 0;
  double CornerY = 0;
  double ViewCenterX = 0;
  double ViewCenterY = 0;
  double ViewHeight = 0;
  double AspectRatio = 0;  // view width over view height
  double ViewDirX = 0;
  double ViewDirY = 0;
  double ViewDirZ = 0;
  double SnapAngle = 0;
  double TwistAngle = 0;
  int Handle = 0;
  int Owner = -1;
};

// A block definition, and the model space that receives the entities without owner.
struct DXFBlock : MGroup {
  bool Used = false;
  int Handle = 0;
  int Owner = 0;
};

// Reads one DXF file into a document: build, set Target and the options, call ReadDxf once.
// Its lists and the file are released with it.
class TDxfFile {
 public:
  TDxfFile() = default;
  TDxfFile(const TDxfFile&) = delete;
  TDxfFile& operator=(const TDxfFile&) = delete;

  std::string Path;
  // The pair just read: its group code and its value line.
  int Code = 0;
  std::string Line;
  bool Ended = false;  // no further pair: end of file, or a line that is no group code
  bool Utf8 = false;   // texts are UTF-8 (files of release 2007 and later)
  int Section = 0;     // 0 none, 1 ENTITIES, 2 BLOCKS, 3 TABLES, 4 HEADER, 5 CLASSES, 6 OBJECTS
  MARRY<TVPort> VPorts;
  int ActiveVPort = -1;  // index into VPorts of the last "*ACTIVE" entry, -1 none
  DXFBlock ModelSpace;
  TACADLayerList AcadLayers;
  TLtypeList Ltypes;
  TextFileReader File;
  TCal* Target = nullptr;
  int Option = 1;     // bit 1: circle and arc points, bit 2: line end points, bit 4: block points
  int PaperLoad = 0;  // maps paper-space viewports
  int AllBlocks = 0;  // adds the blocks nothing placed
};

// Reads the file at path into reader->Target. 0 when there is no target, the path is empty, the
// file cannot be opened or it is a binary DXF; otherwise 1, with whatever was read added.
int ReadDxf(TDxfFile* reader, const char* path);

// Building blocks of the reader, exposed for the tests.

// Stored colour of a DXF colour number.
int AciColorLevel(int color);
// Line-type value (pen style) of a line-type name.
int LineTypeByName(const char* name);
// Hexadecimal handle text; 0 when it is no number.
int ParseDxfHandle(const char* text);
// Turns the MTEXT codes \A, \U+XXXX and %%P into plain characters.
void TranslateMTextCodes(std::string& text);
// Cuts the first braced group out of s1 into s2; returns its height factor, 1.0 when it has none,
// -1 when s1 has no braced group.
double SplitMTextBraces(std::string& s1, std::string& s2);
