// The ME10 ".mi" drawing reader: its records and the reader object TMIFile.
#pragma once

#include <string>

#include "document/document.h"
#include "document/marry.h"
#include "platform/text_file.h"

// Head of every element, assembly and part-state record.
struct mi_element {
  int No = 0;
  int Color = 0;
  int LineType = 0;
  int Width = 0;
  int Hidden = 0;
  int RefCount = 0;  // number of reference lines in the file
  MARRY<int> Refs;
};

struct mi_point {
  int No = 0;
  double X = 0;
  double Y = 0;
};

struct mi_lin : mi_element {
  int P1 = 0;
  int P2 = 0;
};

struct mi_chanfer : mi_element {
  int P1 = 0;
  int P2 = 0;
};

// Construction line from point P1 along (Dx, Dy).
struct mi_clin : mi_element {
  int P1 = 0;
  double Dx = 0;
  double Dy = 0;
  double Extra = 0;
};

// Arc about P1 between P2 and P3; Dir 0 runs from P2 to P3, any other value from P3 to P2.
struct mi_arc : mi_element {
  int P1 = 0;
  int P2 = 0;
  int P3 = 0;
  int Dir = 0;
};

struct mi_fillet : mi_arc {};

// Circle about P1 through P2.
struct mi_cir : mi_element {
  int P1 = 0;
  int P2 = 0;
};

struct mi_ccir : mi_element {
  int P1 = 0;
  double Radius = 0;
};

struct mi_text : mi_element {
  int Origin = 1;  // justification 1..9: bottom, middle, top rows of left, centre, right
  double V1 = 0;
  double V2 = 0;
  double X = 0;
  double V4 = 0;
  double V5 = 0;
  double Y = 0;
  double V7 = 0;
  double V8 = 0;
  double V9 = 0;
  int Int1 = 0;
  int Int2 = 0;
  std::string Str1;
  std::string Str2;
  int Int3 = 0;
  int ItemCount = 0;
  MARRY<int> Items;
  double CharWidth = 0;
  double Height = 0;
  double Size3 = 0;
  double Size4 = 0;
  int Int4 = 0;
  int LineCount = 0;
  MARRY<std::string> TextLines;
};

// One "#~6" part block.
struct TMIPart : mi_element {
  int FirstPoint = 0;
  std::string Name;
  MARRY<mi_point> Points;
  MARRY<mi_chanfer> Chamfers;
  MARRY<mi_lin> Lines;
  MARRY<mi_clin> CLines;
  MARRY<mi_arc> Arcs;
  MARRY<mi_fillet> Fillets;
  MARRY<mi_cir> Circles;
  MARRY<mi_ccir> CCircles;
  MARRY<mi_text> Texts;
};

// Placement of an assembly's part group inside its parent.
struct mi_sub_asse : mi_element {
  int Int1 = 0;
  int Int2 = 0;
  int Int3 = 0;
  int PartNo = 0;  // No of the assembly whose group is placed
  double Values[9] = {};
};

struct mi_assembly : mi_element {
  std::string Name;
  double Scale = 1.0;
  double OffsetX = 0;
  double OffsetY = 0;
  double BaseX = 0;
  double BaseY = 0;
  int SubCount = 0;
  MARRY<mi_sub_asse> Subs;
};

struct mi_partstate : mi_element {
  int State1 = 0;
  int Scale = 0;
};

struct CTProperty {
  int No = 0;
  int Value = 0;
  std::string Name;
};

struct CTASSP : MARRY<CTProperty> {};

// Reads one ".mi" file into its lists and builds the target document from them.
class TMIFile {
 public:
  TMIFile() = default;
  TMIFile(const TMIFile&) = delete;
  TMIFile& operator=(const TMIFile&) = delete;
  ~TMIFile() = default;  // the lists free their parts, assemblies, part states and groups

  std::string Path;
  std::string Line;  // the line just read
  double Version = 2.0;
  MARRY<TMIPart> Parts;
  MARRY<mi_assembly> Assemblies;
  MARRY<mi_partstate> PartStates;
  CTASSP Properties;
  MARRY<MGroup> Groups;  // one group per part, filled by the document build
  TextFileReader File;
  TCal* Cal = nullptr;  // target document
  int Option = 1;       // points become point entities when not 0
};

// Reads the file at path (or reader->Path when path is empty) and adds its parts to
// reader->Cal. Returns 0, changing nothing, without a target, without a path or when the file
// cannot be opened, and 0 with the reason (nothing added) when the file has no "#~3" header
// record; otherwise 1.
int ReadMiFile(TMIFile* reader, const char* path, std::string* reason = nullptr);
