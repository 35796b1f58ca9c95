// The LTYPE and LAYER tables, and the layers entities are put on.
#include <cstdint>

#include "dxf_reader.h"
#include "platform/fixed_field.h"

namespace {

// Cap on the group 49 dash lengths kept for one line type. Any further ones are read and dropped,
// so DashCount never passes 20.
constexpr int kMaxDashLengths = 20;

// Indexes the document's layer list by position, not by a layer's No. It returns nullptr for a
// negative or too-large index, so callers can fall back to 0.
const TLayer* LayerAt(const TDxfFile* reader, int layer) {
  const TLayerList& layers = reader->Target->Layers;
  if (layer < 0 || layer >= layers.Count) {
    return nullptr;
  }
  return &layers.Data[layer];
}

// Appends the DXF layer to the reader's list and the document's, numbered by its place in the
// reader's list; the document's layer keeps the whole name.
int AddLayer(TDxfFile* reader, const std::string& name, const TACADLayer& acadLayer, int color,
             int lineType, int flags) {
  // The reader's list must grow first, because the new layer's No is its index there:
  // AcadLayers.Count - 1 after the Add.
  reader->AcadLayers.Add(acadLayer);
  TLayer layer;
  layer.Name = name;
  layer.Color = color;
  layer.LineType = lineType;
  layer.No = reader->AcadLayers.Count - 1;
  layer.Flags = flags;
  reader->Target->Layers.Add(layer);
  return layer.No;
}

}  // namespace

void ReadDxfLtype(TDxfFile* reader) {
  TLtype ltype;
  // Reads pairs until group code 0 starts the next entry, or the input ends. That code 0 pair
  // stays as the reader's current pair for the caller.
  while (ReadDxfPair(reader) && reader->Code != 0) {
    switch (reader->Code) {
      case 2:
        CopyField(ltype.Name, DxfText(reader));
        break;
      case 3:
        CopyField(ltype.Description, DxfText(reader));
        break;
      case 40:
        ltype.PatternLength = DxfDouble(reader);
        break;
      case 49:
        if (ltype.DashCount < kMaxDashLengths) {
          ltype.DashLengths[ltype.DashCount++] = DxfDouble(reader);
        }
        break;
      case 70:
        ltype.Flags = DxfInt(reader);
        break;
      case 72:
        // Keeps only the low byte of the value, so 65 is stored as 'A' and 321 as 'A' too.
        ltype.Alignment = static_cast<char>(DxfInt(reader) & 0xFF);
        break;
      case 73:
        ltype.ElementCount = DxfInt(reader);
        break;
    }
  }
  // The line type is appended even when no name pair was read.
  reader->Ltypes.Add(ltype);
}

void ReadDxfLayer(TDxfFile* reader) {
  TACADLayer layer;
  std::string name;
  while (ReadDxfPair(reader) && reader->Code != 0) {
    switch (reader->Code) {
      case 2:
        // name keeps the text whole for the document's layer, while layer.Name is the reader's
        // fixed field.
        name = DxfText(reader);
        CopyField(layer.Name, name);
        break;
      case 6:
        CopyField(layer.LineTypeName, DxfText(reader));
        break;
      case 62:
        layer.Color = AciColorLevel(DxfInt(reader));
        break;
      case 70:
        // Only the low byte is kept; the int8_t cast on the add below then turns a value such as
        // 200 into -56.
        layer.Flags = DxfInt(reader) & 0xFF;
        break;
    }
  }
  // The line type is resolved only after the loop, because the code 6 pair may come anywhere.
  // "BYLAYER" is looked up on layer 0 here.
  int lineType = DxfLineType(reader, std::string(FieldText(layer.LineTypeName)), 0);
  AddLayer(reader, name, layer, layer.Color, lineType, static_cast<int8_t>(layer.Flags));
}

int DxfLayerNumber(TDxfFile* reader, const std::string& name) {
  // A layer always has a name; an empty one stands for the default layer.
  std::string_view wanted = name.empty() ? std::string_view("0") : std::string_view(name);
  TLayerList& layers = reader->Target->Layers;
  // Exact, case-sensitive match on the document's names; the first match wins and its No is
  // returned.
  for (int i = 0; i < layers.Count; ++i) {
    if (layers.Data[i].Name == wanted) {
      return layers.Data[i].No;
    }
  }
  // An unknown name becomes a new layer with colour, line type and flags 0, so a later lookup of
  // the same name finds it instead of adding another.
  TACADLayer layer;
  CopyField(layer.Name, wanted);
  return AddLayer(reader, std::string(wanted), layer, 0, 0, 0);
}

int DxfLineType(TDxfFile* reader, const std::string& name, int layer) {
  // Only the exact upper-case "BYLAYER" defers to the layer's line type; every other name goes to
  // LineTypeByName.
  if (name == "BYLAYER") {
    return DxfLayerLineType(reader, layer);
  }
  return LineTypeByName(name.c_str());
}

int DxfLayerColor(const TDxfFile* reader, int layer) {
  const TLayer* found = LayerAt(reader, layer);
  // A layer number outside the document's list gives colour 0.
  return found != nullptr ? found->Color : 0;
}

int DxfLayerLineType(const TDxfFile* reader, int layer) {
  const TLayer* found = LayerAt(reader, layer);
  return found != nullptr ? found->LineType : 0;
}
