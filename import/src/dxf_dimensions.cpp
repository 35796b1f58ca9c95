// DIMENSION entities: each becomes a copy of the block that holds its graphics.
#include "dxf_reader.h"
#include "platform/fixed_field.h"

// Clears dimension, then reads pairs up to the next code 0. That pair stays in the reader for the
// caller as the name of the following item. Returns the owner handle from code 330.
int ReadDxfDimension(TDxfFile* reader, TDimension& dimension) {
  dimension = TDimension();
  while (ReadDxfPair(reader) && reader->Code != 0) {
    // Each value is parsed as a number up front, but only the numeric codes use it; the text codes
    // read the line again.
    double value = DxfDouble(reader);
    switch (reader->Code) {
      case 2:
        CopyField(dimension.BlockName, DxfText(reader));
        break;
      case 3:
        CopyField(dimension.StyleName, DxfText(reader));
        break;
      case 5:
        dimension.Handle = ParseDxfHandle(reader->Line);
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
        dimension.Owner = ParseDxfHandle(reader->Line);
        break;
    }
  }
  return dimension.Owner;
}

void AddDxfDimension(TDxfFile* reader) {
  TDimension dimension;
  // The owner handle picks a layout block, or model space when it is unknown. The dimension waits
  // there until ExpandDimensions runs.
  DxfOwnerGroup(reader, ReadDxfDimension(reader, dimension)).Dimensions.Add(dimension);
}

// Places each model-space dimension through the block named by its code 2.
void ExpandDimensions(TDxfFile* reader) {
  DxfPlacement placement(reader);
  DXFBlock& model = reader->ModelSpace;
  for (int i = 0; i < model.Dimensions.Count; ++i) {
    const TDimension& dimension = model.Dimensions.Data[i];
    int block = placement.Find(dimension.BlockName);
    // Marking the block used keeps AddRemainingBlocks from adding it again as a hidden copy.
    if (block >= 0) {
      reader->Blocks.Data[block].Used = true;
    }
    // Called even when Find gives -1 for a name no block has.
    placement.PlaceDimension(dimension, block, model);
  }
  // Cleared so that a later call places none of them twice.
  model.Dimensions.Clear();
}
