// Block definitions: BLOCK .. ENDBLK into a DXFBlock.
#include "dxf_reader.h"
#include "platform/fixed_field.h"

namespace {

// Every block starts from the defaults of a fresh block, whatever the one before carried.
void StartBlock(DXFBlock& block) {
  block = DXFBlock();
  block.Owner = -1;
}

// The BLOCK entity's own pairs: name, handle, layer, line type, colour, base point and owner.
void ReadBlockHead(TDxfFile* reader, DXFBlock& block) {
  constexpr unsigned kBlockAttributes = kDxfLayer | kDxfColor | kDxfOwner;
  block.Owner = ReadDxfEntityPairs(reader, block, kBlockAttributes, [&](int code) {
    switch (code) {
      case 2:
        CopyField(block.Name, DxfText(reader));
        break;
      case 5:
        block.Handle = ParseDxfHandle(reader->Line);
        break;
      case 6:
        block.LineType = static_cast<unsigned char>(DxfInt(reader));
        break;
      case 10:
        block.Offset.x = DxfDouble(reader);
        break;
      case 20:
        block.Offset.y = DxfDouble(reader);
        break;
      case 30:
        block.Offset.z = DxfDouble(reader);
        break;
    }
  });
}

// Reads the entity whose (0, name) pair is current into the block.
void ReadBlockEntity(TDxfFile* reader, DXFBlock& block, DxfWorkingRecords& work) {
  bool keepPoints = (reader->Option & 4) != 0;
  auto intoBlock = [&](int, bool isPoint) { return isPoint && !keepPoints ? nullptr : &block; };
  if (ReadDxfPlainEntity(reader, work, intoBlock)) {
    return;
  }
  if (IsDxfItem(reader, "INSERT")) {
    TInsert insert;
    ReadDxfInsert(reader, insert);
    block.Inserts.Add(insert);
  } else if (IsDxfItem(reader, "DIMENSION")) {
    TDimension dimension;
    ReadDxfDimension(reader, dimension);
    block.Dimensions.Add(dimension);
  } else {
    SkipDxfEntity(reader);
  }
}

}  // namespace

void ReadDxfBlock(TDxfFile* reader, DXFBlock& block, DxfWorkingRecords& work) {
  StartBlock(block);
  ReadBlockHead(reader, block);
  while (!reader->Ended) {
    if (IsDxfItem(reader, "ENDBLK")) {
      SkipDxfEntity(reader);
      return;
    }
    // A definition cut off by the end of its section ends there.
    if (IsDxfItem(reader, "ENDSEC") || IsDxfItem(reader, "SECTION") || IsDxfItem(reader, "EOF")) {
      return;
    }
    ReadBlockEntity(reader, block, work);
  }
}
