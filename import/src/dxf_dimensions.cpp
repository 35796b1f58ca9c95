// DIMENSION entities: each becomes a copy of the block that holds its graphics.
#include "dxf_reader.h"
#include "platform/fixed_field.h"

int ReadDxfDimension(TDxfFile* reader, TDimension& dimension) {
  dimension = TDimension();
  while (ReadDxfPair(reader) && reader->Code != 0) {
    double value = DxfDouble(reader);
    switch (reader->Code) {
      case 2:
        CopyField(dimension.BlockName, DxfText(reader));
        break;
      case 3:
        CopyField(dimension.StyleName, DxfText(reader));
        break;
      case 5:
        dimension.Handle = ParseDxfHandle(reader->Line.c_str());
        break;
      case 8:
        CopyField(dimension.LayerName, DxfText(reader));
        break;
      case 10:
        dimension.DefX = value;
        break;
      case 20:
        dimension.DefY = value;
        break;
      case 30:
        dimension.DefZ = value;
        break;
      case 11:
        dimension.TextX = value;
        break;
      case 21:
        dimension.TextY = value;
        break;
      case 31:
        dimension.TextZ = value;
        break;
      case 41:
        dimension.LineSpacingFactor = value;
        break;
      case 42:
        dimension.Measurement = value;
        break;
      case 70:
        dimension.DimType = DxfInt(reader);
        break;
      case 71:
        dimension.Attachment = DxfInt(reader);
        break;
      case 72:
        dimension.LineSpacingStyle = value;
        break;
      case 330:
        dimension.Owner = ParseDxfHandle(reader->Line.c_str());
        break;
    }
  }
  return dimension.Owner;
}

void AddDxfDimension(TDxfFile* reader) {
  TDimension dimension;
  DxfOwnerGroup(reader, ReadDxfDimension(reader, dimension)).Dimensions.Add(dimension);
}

bool PlaceDxfDimension(TDxfFile* reader, const TDimension& dimension, int block, MGroup& group) {
  DXFBlock& source = reader->Blocks.Data[block];
  if (!TakeDxfCopyBudget(reader, source)) {
    return false;
  }
  MGroup copy;
  copy.Assign(source);
  copy.Layer = DxfLayerNumber(reader, std::string(FieldText(dimension.LayerName)));
  group.AddGroup(copy);
  reader->Blocks.Data[block].Used = true;
  return true;
}

void ExpandDimensions(TDxfFile* reader) {
  DxfBlockNames names(reader);
  DXFBlock& model = reader->ModelSpace;
  for (int i = 0; i < model.Dimensions.Count; ++i) {
    int placed = names.Find(model.Dimensions.Data[i].BlockName, -1);
    if (placed >= 0) {
      PlaceDxfDimension(reader, model.Dimensions.Data[i], placed, model);
    }
  }
  model.Dimensions.Clear();
}
