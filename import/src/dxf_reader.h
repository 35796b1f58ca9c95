// The DXF reader's pieces shared between its source files.
#pragma once

#include <string>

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
// Values of the current pair: the leading integer or number (0 when there is none or it is out
// of range), and the text as it is stored in records (UTF-8 of newer files becomes Shift_JIS).
int DxfInt(const TDxfFile* reader);
double DxfDouble(const TDxfFile* reader);
std::string DxfText(const TDxfFile* reader);
// The same for text read earlier (such as the joined pieces of a long text).
std::string DxfText(const TDxfFile* reader, const std::string& raw);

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

// Registers a document point at p unless the document has one there; nothing while Option is 0.
void AddDxfPointOnce(TDxfFile* reader, const LPoint& p);

// Appends one VPORT table entry to reader->VPorts; an "*ACTIVE" entry becomes ActiveVPort.
void ReadVPort(TDxfFile* reader);
// Sets the document's view from the active VPORT entry and the size of its drawing view.
void SetDxfActiveView(TDxfFile* reader);
