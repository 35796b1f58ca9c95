// The DXF reader's pieces shared between its source files.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/entities.h"
#include "import/dxf_file.h"

// Pairs. Each reader is called with the pair (0, its keyword) current and returns with the next
// pair that it did not consume current (normally the next item's (0, name)), or the reader ended.

// Reads the next group-code / value pair into reader->Code and reader->Line; false, with Ended
// set, at the end of the file or at a code line that is no number.
bool ReadDxfPair(TDxfFile* reader);
// The same with the group-code line already read.
bool ReadDxfPairAfter(TDxfFile* reader, std::string_view codeLine);
// Reads pairs until a pair with group code 0 (or the end) is current.
void SkipDxfEntity(TDxfFile* reader);
// Whether the current pair is (0, name); never at the end, which leaves no pair current.
bool IsDxfItem(const TDxfFile* reader, const char* name);
// Values of the current pair: the leading integer or number (0 when there is none or it is out
// of range), and the text as it is stored in records: Shift_JIS from the file's character set,
// "\U+XXXX" decoded.
int DxfInt(const TDxfFile* reader);
double DxfDouble(const TDxfFile* reader);
std::string DxfText(const TDxfFile* reader);
// Text read earlier (such as the joined pieces of a long text) in Shift_JIS from the file's
// character set, its codes left as they are.
std::string DxfCodePageText(const TDxfFile* reader, std::string_view raw);
// The same in place: a text that needs no conversion is left as it is.
void ToDxfCodePage(const TDxfFile* reader, std::string& text);
// The character set of the texts of a file of the release ($ACADVER) and code page
// ($DWGCODEPAGE) that its header gives, as TDxfFile::TextCharset holds it.
std::string DxfTextCharset(std::string_view release, std::string_view codePage);
// Appends the character of the code "\U+" at at: up to four hexadecimal digits of either case
// follow it; "?" when Shift_JIS has no such character or the digits are not four. Returns the
// offset after the code.
size_t AppendDxfCodePoint(std::string_view text, size_t at, std::string& out);
// ASCII letters of text in upper case.
std::string DxfUpperCase(std::string_view text);
// A hexadecimal digit of either case.
bool IsDxfHexDigit(char c);
// Offset of the first occurrence of pattern (ASCII) at or after from that starts a Shift_JIS
// character; npos when there is none.
size_t FindDxfCode(std::string_view text, std::string_view pattern, size_t from = 0);

// Layers, line types and colours.

// Appends one LTYPE table entry to reader->Ltypes.
void ReadDxfLtype(TDxfFile* reader);
// Appends one LAYER table entry to reader->AcadLayers and the document's layers.
void ReadDxfLayer(TDxfFile* reader);
// Number of the document's layer named name, adding it when there is none.
int DxfLayerNumber(TDxfFile* reader, const std::string& name);
// Line-type value of an entity's or layer's line-type name; "BYLAYER" takes the layer's.
int DxfLineType(TDxfFile* reader, const std::string& name, int layer);
// Colour and line-type value of the document's layer at a position; 0 when there is none.
int DxfLayerColor(const TDxfFile* reader, int layer);
int DxfLayerLineType(const TDxfFile* reader, int layer);

// The attributes an entity carries: layer (8), line type (6), colour (62), thickness (39) and
// owner (330). An entity without them is on layer "0" with its layer's colour and line type,
// width 1 and no owner.
enum DxfAttributeCodes : unsigned {
  kDxfLayer = 1,
  kDxfLineType = 2,
  kDxfColor = 4,
  kDxfThickness = 8,
  kDxfOwner = 16,
  kDxfAllAttributes = 31,
};

struct DxfAttributes {
  unsigned Accepted = 0;  // the codes this kind of entity reads
  bool HasLayer = false;
  bool ColorByLayer = true;
  bool LineTypeByLayer = true;
  int Owner = -1;
};

// Resets the attributes of an entity about to be read: layer 0, colour 0, width 1, line type 0.
DxfAttributes StartDxfAttributes(MObj& attributes, unsigned accepted);
// Stores the current pair when it is one of the accepted attribute codes; true when it was.
bool ReadDxfAttribute(TDxfFile* reader, MObj& attributes, DxfAttributes& state);
// Settles the layer, colour and line type that the entity did not give.
void FinishDxfAttributes(TDxfFile* reader, MObj& attributes, const DxfAttributes& state);

// Reads the pairs of one entity up to the next code 0: its attributes into attributes, every
// other pair through store(code). The pairs of an embedded object (from code 101 on) repeat
// codes of the entity with other meanings and are passed over. Returns the owner handle, -1
// when there is none.
template <typename Store>
int ReadDxfEntityPairs(TDxfFile* reader, MObj& attributes, unsigned accepted, Store store) {
  constexpr int kEmbeddedObject = 101;
  DxfAttributes state = StartDxfAttributes(attributes, accepted);
  bool embedded = false;
  while (ReadDxfPair(reader) && reader->Code != 0) {
    embedded = embedded || reader->Code == kEmbeddedObject;
    if (!embedded && !ReadDxfAttribute(reader, attributes, state)) {
      store(reader->Code);
    }
  }
  FinishDxfAttributes(reader, attributes, state);
  return state.Owner;
}

// Entities. Each returns the owner handle, -1 when the entity has none.
int ReadDxfArc(TDxfFile* reader, MCircle& circle);
int ReadDxfCircle(TDxfFile* reader, MCircle& circle);
int ReadDxfLine(TDxfFile* reader, MLine& line);
int ReadDxfPoint(TDxfFile* reader, MPoint& point);
int ReadDxfText(TDxfFile* reader, MText& text);
// Resets a text record as TEXT and MTEXT start: no text, height 10, the default font.
void StartDxfText(MText& text);
int ReadDxfMText(TDxfFile* reader, MText& text);
int ReadDxfPolyline(TDxfFile* reader, MSpline& spline);
int ReadDxfLwPolyline(TDxfFile* reader, MSpline& spline);

// The records each plain entity kind is read into, reused for every entity of a read.
struct DxfWorkingRecords {
  MCircle circle;
  MLine line;
  MPoint point;
  MText text;
  MSpline spline;
};

// Reads the plain entity (ARC, CIRCLE, LINE, POINT, TEXT, MTEXT, POLYLINE, LWPOLYLINE) whose
// (0, name) pair is current into its working record and adds it to the group that
// groupOf(owner, isPoint) gives (none: dropped). False, reading nothing, for any other name.
template <typename GroupOf>
bool ReadDxfPlainEntity(TDxfFile* reader, DxfWorkingRecords& work, GroupOf groupOf) {
  auto add = [&](int owner, bool isPoint, auto addTo) {
    if (MGroup* group = groupOf(owner, isPoint)) {
      addTo(*group);
    }
  };
  auto addCircle = [&](MGroup& group) { group.AddCircle(work.circle); };
  auto addText = [&](MGroup& group) { group.AddText(work.text); };
  auto addSpline = [&](MGroup& group) { group.AddSpline(work.spline); };
  const std::string_view name = reader->Line;
  if (name == "LINE") {
    add(ReadDxfLine(reader, work.line), false, [&](MGroup& group) { group.AddLine(work.line); });
  } else if (name == "ARC") {
    add(ReadDxfArc(reader, work.circle), false, addCircle);
  } else if (name == "CIRCLE") {
    add(ReadDxfCircle(reader, work.circle), false, addCircle);
  } else if (name == "POINT") {
    add(ReadDxfPoint(reader, work.point), true, [&](MGroup& group) { group.AddPoint(work.point); });
  } else if (name == "TEXT") {
    add(ReadDxfText(reader, work.text), false, addText);
  } else if (name == "MTEXT") {
    add(ReadDxfMText(reader, work.text), false, addText);
  } else if (name == "LWPOLYLINE") {
    add(ReadDxfLwPolyline(reader, work.spline), false, addSpline);
  } else if (name == "POLYLINE") {
    add(ReadDxfPolyline(reader, work.spline), false, addSpline);
  } else {
    return false;
  }
  return true;
}

// Blocks and inserts.

// Reads one block definition, after its (0, BLOCK) pair, up to its ENDBLK into block.
void ReadDxfBlock(TDxfFile* reader, DXFBlock& block, DxfWorkingRecords& work);
// Reads one INSERT's pairs into insert; returns its owner handle, -1 when it has none.
int ReadDxfInsert(TDxfFile* reader, TInsert& insert);
// Reads an INSERT outside block definitions and files it with the group that owns it.
void AddDxfInsert(TDxfFile* reader);
// Places the INSERTs and DIMENSIONs of the layout blocks and the INSERTs of ModelSpace into
// them as member groups.
void ExpandInserts(TDxfFile* reader);
// With AllBlocks, adds every block that is not used to the document as an invisible group.
void AddRemainingBlocks(TDxfFile* reader);
// The blocks of a read by name, as their name fields hold them (long names cut). Layout blocks
// are placed as layouts, never by name: they are left out, so that a layout named like a block
// does not stand in for it.
class DxfBlockNames {
 public:
  explicit DxfBlockNames(const TDxfFile* reader);
  // Index of the first block named name other than the one at index skip; -1 when none.
  int Find(const char* name, int skip) const;

 private:
  std::unordered_map<std::string, std::array<int, 2>> First;  // the first two of each name
};

// The copies of blocks that INSERTs, DIMENSIONs and the all-blocks option place into the
// drawing. A copy holds the block's own entities and the copies that the block's INSERTs and
// DIMENSIONs place, made the same way: blocks are expanded only where the drawing receives them,
// and each copy is charged to the reader's copy budget by the storage it adds. A copy that the
// budget cannot afford stops the placing; the elements of the copies not made are counted in
// the reader's notes, as are those of copies nested deeper than a copy may hold.
class DxfPlacement {
 public:
  // Resolves once which block each INSERT and DIMENSION of the blocks places (a block placed
  // again while its own placements are being resolved, a cycle, places nothing) and marks the
  // blocks that DIMENSIONs use.
  explicit DxfPlacement(TDxfFile* reader);
  // The block an INSERT or DIMENSION outside the blocks names; -1 when none.
  int Find(const char* name) const { return Names.Find(name, -1); }
  // Adds to group a copy of the block at index block placed as insert says: the block's point P
  // ends at I + R·(S·(P - B)), scaled first and then rotated about the base point B, as DXF
  // places blocks. depth is the level of the copy below the layout. A block placed into the same
  // group before with the same scale and rotation, whole, is not placed again: its copy is
  // replicated, being what placing it again would make.
  void PlaceInsert(const TInsert& insert, int block, MGroup& group, int depth = 1);
  // Adds to group a copy of the block at index block on the dimension's layer.
  void PlaceDimension(const TDimension& dimension, int block, MGroup& group, int depth = 1);
  // Places the INSERTs and DIMENSIONs of the block at index into it and empties its lists.
  void PlaceContents(int index);
  // Adds to group a copy of the block at index block with its placements; the copy, none when
  // it was left out.
  MGroup* AddCopy(int block, MGroup& group, int depth);

 private:
  // A block and the scale and rotation of its placement, bit for bit.
  using PlacementKey = std::array<uint64_t, 5>;

  // Counts elements as left out of the drawing.
  void LeaveOut(uint64_t elements);
  // Whether a copy of the block at depth is made whole: the budget affords all its copies and
  // none is nested deeper than a copy may hold.
  bool MadeWhole(int block, int depth) const;
  // Adds member to group's members (AddGroup) and returns the stored copy.
  MGroup& AddMember(MGroup& group, MGroup& member);
  // Adds to group the replica of the copy kept for key, charged to the budget as AddCopy charges
  // the copies it makes; none when group keeps no such copy or it would not be made whole.
  MGroup* AddReplica(int block, const PlacementKey& key, MGroup& group, int depth);

  // An INSERT or DIMENSION of a block (its index in the block's list) and the block it places.
  struct Placed {
    int item;
    int block;
  };

  TDxfFile* Reader;
  DxfBlockNames Names;
  // For each block, its INSERTs and DIMENSIONs that place a block.
  std::vector<std::vector<Placed>> Inserts;
  std::vector<std::vector<Placed>> Dimensions;
  // Elements of a whole copy of each block, and of the copies its placements add to it.
  std::vector<uint64_t> Elements;
  std::vector<uint64_t> Nested;
  // For each block, the budget a whole copy takes and the levels of copies below it.
  std::vector<size_t> CopyBytes;
  std::vector<int> Height;
  // For each group that copies are being placed into, the index of the first whole copy of each
  // placement key among its members.
  std::unordered_map<const MGroup*, std::map<PlacementKey, int>> Kept;
};

// Takes the storage of a copy of group from the reader's copy budget; false when the budget
// cannot afford it, which then stops every later copy.
bool TakeDxfCopyBudget(TDxfFile* reader, const MGroup& group);
// Records a look at every member of group goes through: entities, spline points and member
// groups with their own records.
size_t DxfGroupRecords(const MGroup& group);
// Elements of group and of its member groups: points, lines, circles, texts, splines and the
// rest, groups themselves not counted.
uint64_t DxfGroupElements(const MGroup& group);

// Dimensions.

// Reads one DIMENSION's pairs into dimension; returns its owner handle, -1 when it has none.
int ReadDxfDimension(TDxfFile* reader, TDimension& dimension);
// Reads a DIMENSION outside block definitions and files it with the group that owns it.
void AddDxfDimension(TDxfFile* reader);
// Places the DIMENSIONs that have no owner into ModelSpace.
void ExpandDimensions(TDxfFile* reader);

// Layout blocks and layouts.

// Append one BLOCK_RECORD table entry to BlockRecords, one LAYOUT object to DxfLayouts.
void ReadBlockRecord(TDxfFile* reader);
void ReadDxfLayout(TDxfFile* reader);
// At the end of the BLOCKS section: owner handles become the blocks' handles and the layout
// blocks are listed. 0 when the file has no block records.
int CollectLayoutBlocks(TDxfFile* reader);
// The layout block of an owner handle, none when no layout block has it.
DXFBlock* FindLayoutBlock(TDxfFile* reader, int owner);
// The entry of LayoutBlocks of the first layout block with this handle, -1 when none.
int FindLayoutEntry(const TDxfFile* reader, int handle);
// The block a layout-block entry stands for.
DXFBlock& LayoutBlockAt(TDxfFile* reader, int entry);
// The group an entity with this owner handle goes to: its layout block, or ModelSpace (marked
// used) when it has no owner or no layout block has its owner.
DXFBlock& DxfOwnerGroup(TDxfFile* reader, int owner);
// At the end of the OBJECTS section: layout names and limits onto their layout blocks.
int ApplyDxfLayouts(TDxfFile* reader);
// First end step: the entities without owner join the model space.
void FinishModelSpace(TDxfFile* reader);
// Last end step: the model space into the document, the other layout blocks into its layouts.
void StoreLayouts(TDxfFile* reader);

// Viewports.

// Reads one VIEWPORT into the reader's list and into viewport; returns its owner, -1 none.
int ReadViewPort(TDxfFile* reader, MViewPort& viewport);
// With PaperLoad, adds to the paper-space layout blocks a port group per viewport showing the
// model space through it. 1 when port groups were made.
int MapPaperViewports(TDxfFile* reader);
// Copies into destination what of source lies inside the window a..b, re-expressed relative to
// origin.
void CopyGroupInRect(MGroup& destination, MGroup& source, const LPoint& origin, const LPoint& a,
                     const LPoint& b);

// Registers a document point at p unless the document has one there; nothing while Option is 0.
void AddDxfPointOnce(TDxfFile* reader, const LPoint& p);

// Appends one VPORT table entry to reader->VPorts; an "*ACTIVE" entry becomes ActiveVPort.
void ReadVPort(TDxfFile* reader);
// Sets the document's view point and scale from the active VPORT entry and the size of its
// drawing view.
void SetDxfActiveView(TDxfFile* reader);
