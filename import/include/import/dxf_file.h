// The DXF drawing reader: the reader object TDxfFile, its table records and ReadDxf.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/document.h"
#include "document/group.h"
#include "document/marry.h"
#include "import/load_notes.h"
#include "platform/hash_marks.h"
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

// One INSERT entity: a block placed at a point, scaled and rotated.
struct TInsert {
  int AttributesFollow = 0;
  char BlockName[256] = {};
  char LayerName[256] = {};
  double X = 0;
  double Y = 0;
  double Z = 0;
  double ScaleX = 1.0;
  double ScaleY = 1.0;
  double ScaleZ = 1.0;
  double Rotation = 0;  // degrees counter-clockwise
  int Columns = 1;
  int Rows = 1;
  double ColumnSpacing = 0;
  double RowSpacing = 0;
  int Handle = 0;
  int Owner = -1;
};

// One DIMENSION entity; its graphics are the block it names.
struct TDimension {
  char BlockName[256] = {};
  char LayerName[256] = {};
  double DefX = 0;
  double DefY = 0;
  double DefZ = 0;
  double TextX = 0;
  double TextY = 0;
  double TextZ = 0;
  int DimType = 0;
  int Attachment = 0;
  double LineSpacingStyle = 0;
  double LineSpacingFactor = 0;
  double Measurement = 0;
  char StyleName[256] = {};
  int Handle = 0;
  int Owner = -1;
};

// A block definition, and the model space that receives the entities without owner.
struct DXFBlock : MGroup {
  bool Used = false;  // a layout block, or used by a DIMENSION
  int Handle = 0;     // the owner handle once block records were read
  int Owner = 0;      // handle of the block's BLOCK_RECORD entry, -1 none
  MARRY<TInsert> Inserts;
  MARRY<TDimension> Dimensions;
};

// One BLOCK_RECORD table entry.
struct TBlockRecord {
  int Handle = 0;
  int LayoutHandle = 0;
  int Owner = 0;
  char Name[256] = {};
};

// One LAYOUT object: the name and plot limits of a layout.
struct TDXFLayout {
  int Handle = 0;
  int BlockRecord = 0;  // the BLOCK_RECORD of the layout's block
  int TabOrder = 0;
  char Name[256] = {};
  double Elevation = 0;
  double MinX = 0;
  double MinY = 0;
  double MaxX = 0;
  double MaxY = 0;
  double BaseX = 0;
  double BaseY = 0;
  double BaseZ = 0;
  double ExtMinX = 0;
  double ExtMinY = 0;
  double ExtMinZ = 0;
  double ExtMaxX = 0;
  double ExtMaxY = 0;
  double ExtMaxZ = 0;
};

// One VIEWPORT entity: a window on paper showing part of model space.
struct TdxfViewPort {
  char Name[256] = {};
  char PlotStyle[256] = {};
  double X = 0;  // centre on the paper
  double Y = 0;
  double Z = 0;
  double Width = 0;  // size on the paper
  double Height = 0;
  double ViewHeight = 0;  // height of the model area shown
  int Status = 0;
  int Id = 0;
  double ViewCenterX = 0;  // model point shown at the centre
  double ViewCenterY = 0;
  double ViewCenterZ = 0;
  double ViewDirX = 0;
  double ViewDirY = 0;
  double ViewDirZ = 0;
  double SnapAngle = 0;
  double TwistAngle = 0;
  int Layer = 0;
  int Handle = 0;
  int Owner = -1;
};

// Entry of TDxfFile::LayoutBlocks that stands for TDxfFile::ModelSpace.
constexpr int kDxfModelSpaceEntry = -1;
// Storage that the copies of blocks (inserts, dimensions, port groups, unused blocks) placed into
// the drawing may take together; a file that places more is cut there rather than exhausting
// memory, and what is left out is counted in TDxfFile::Notes.
constexpr size_t kDxfCopyBudget = size_t{512} << 20;
// Records of the model space that the port groups of one read may look at together; a file with
// very many viewports over a large model is mapped up to there instead of taking hours.
constexpr size_t kDxfPortScanBudget = size_t{100} << 20;

// The target document's points by the grid cell they lie in, so that a point already registered
// is found without looking at every point. The points of all cells whose keys hash alike are
// chained together; their keys tell their cells apart. A point is noted at once (its key and
// mark) and entered into its chain later, many at a time, so that their cache misses overlap; a
// cell that the marks show empty needs no look at the chains.
struct DxfPointCells {
  std::vector<int> Heads;      // hashed cell key -> the last entered point of its chain, -1 none;
                               // a power of two of them, or none
  std::vector<uint64_t> Keys;  // document point -> its cell's key; one per point noted
  std::vector<int> Next;       // document point -> the one entered before it in its chain, -1
                               // none; one per point entered
  HashMarks Marks;             // the cells of the noted points
};

// Reads one DXF file into a document: build, set Target and the options, call ReadDxf once.
// Its lists and the file are released with it.
class TDxfFile {
 public:
  TDxfFile() = default;
  TDxfFile(const TDxfFile&) = delete;
  TDxfFile& operator=(const TDxfFile&) = delete;

  std::string Path;
  // The pair just read: its group code and its value line (in the file's read block, valid until
  // the next pair is read).
  int Code = 0;
  std::string_view Line;
  bool Ended = false;  // no further pair: end of file, or a line that is no group code
  // The character set the file's texts are in, as the header tells: "UTF-8" (release 2007 and
  // later), a single-byte Windows code page such as "CP1252" (releases 2000 to 2004); empty when
  // they are taken as Shift_JIS as they stand.
  std::string TextCharset;
  int Section = 0;  // 0 none, 1 ENTITIES, 2 BLOCKS, 3 TABLES, 4 HEADER, 5 CLASSES, 6 OBJECTS
  MARRY<TBlockRecord> BlockRecords;
  MARRY<TDXFLayout> DxfLayouts;
  MARRY<DXFBlock> Blocks;  // every block definition in file order
  // Indexes into Blocks of the layout blocks, the model space first; kDxfModelSpaceEntry for
  // ModelSpace when the file has no model-space block.
  MARRY<int> LayoutBlocks;
  std::unordered_map<int, int> LayoutHandles;  // handle -> first entry of LayoutBlocks having it
  MARRY<TVPort> VPorts;
  MARRY<TdxfViewPort> ViewPorts;
  int ActiveVPort = -1;  // index into VPorts of the last "*ACTIVE" entry, -1 none
  DXFBlock ModelSpace;
  TACADLayerList AcadLayers;
  TLtypeList Ltypes;
  TextFileReader File;
  TCal* Target = nullptr;
  int Option = 1;     // bit 1: circle and arc points, bit 2: line end points, bit 4: block points
  int PaperLoad = 0;  // maps paper-space viewports
  int AllBlocks = 0;  // adds the blocks nothing placed
  DxfPointCells PointCells;
  size_t CopyBudget = kDxfCopyBudget;  // bytes the copies of one read may still take; 0 once a
                                       // copy was refused, so that none is made after it
  size_t PortScanBudget = kDxfPortScanBudget;  // records the port groups may still look at
  DrawingLoadNotes Notes;                      // what the read left out, whether it set the view
};

// Reads the file at path into reader->Target. 0 when there is no target, the path is empty or
// the file cannot be opened, and 0 with the reason for a binary DXF and for a file in which no
// section, entity or table entry was found (no drawing); otherwise 1, with whatever was read
// added. A file cut off before its EOF item gives what was read, and Notes says where it ended.
int ReadDxf(TDxfFile* reader, const char* path, std::string* reason = nullptr);

// Building blocks of the reader, exposed for the tests.

// Stored colour of a DXF colour number.
int AciColorLevel(int color);
// Line-type value (pen style) of a line-type name.
int LineTypeByName(const char* name);
// Hexadecimal handle text; 0 when it is no number.
int ParseDxfHandle(std::string_view text);
// Texts read as their authors typed them: each "\U+XXXX" becomes that character.
std::string DecodeDxfUnicode(std::string_view text);
// Turns the codes of an MTEXT text into plain characters and removes its formatting. "\P"
// stays, and so do the first braced group that sets a relative height ("{\H0.7x;...}") and the
// escapes "\\", "\{" and "\}", for SplitMTextBraces.
void TranslateMTextCodes(std::string& text);
// Cuts the first braced group out of s1 into s2; returns its height factor, 1.0 when it has none,
// -1 when s1 has no braced group. Escaped braces are no group; the escapes "\\", "\{" and "\}"
// of both texts then become their characters.
double SplitMTextBraces(std::string& s1, std::string& s2);
