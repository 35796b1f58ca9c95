// INSERT entities, the blocks they name and the placing of blocks into the drawing.
#include <vector>

#include "dxf_reader.h"
#include "platform/fixed_field.h"

// Maps each block name to its first two indexes, leaving out layout blocks. With "A" at 2, 5 and 7
// the entry is {2, 5}, and 7 is never found.
DxfBlockNames::DxfBlockNames(const TDxfFile* reader) {
  const MARRY<DXFBlock>& blocks = reader->Blocks;
  std::vector<bool> layout(blocks.Count, false);
  for (int i = 0; i < reader->LayoutBlocks.Count; ++i) {
    int index = reader->LayoutBlocks.Data[i];
    // The model-space marker is no block index, so it is passed over and never indexes layout.
    if (index != kDxfModelSpaceEntry) {
      layout[index] = true;
    }
  }
  for (int i = 0; i < blocks.Count; ++i) {
    if (layout[i]) {
      continue;
    }
    auto [entry, added] =
        First.try_emplace(std::string(FieldText(blocks.Data[i].Name)), std::array<int, 2>{i, -1});
    // A later duplicate fills only an empty second slot.
    if (!added && entry->second[1] < 0) {
      entry->second[1] = i;
    }
  }
}

// Returns the first block of that name unless it equals skip, then the second. With {2, 5},
// Find(name, 2) gives 5 and Find(name, 3) gives 2; with {2, -1}, Find(name, 2) gives -1.
int DxfBlockNames::Find(const char* name, int skip) const {
  // Compared as a group's name field holds it, so that long names match as they are stored.
  char wanted[sizeof(ObjList::Name)];
  CopyField(wanted, name);
  auto entry = First.find(std::string(FieldText(wanted)));
  if (entry == First.end()) {
    return -1;
  }
  return entry->second[0] != skip ? entry->second[0] : entry->second[1];
}

int ReadDxfInsert(TDxfFile* reader, TInsert& insert) {
  // Owner starts at -1, so an insert without code 330 goes to model space in DxfOwnerGroup.
  insert.Owner = -1;
  // Stops on the next code 0 pair, which stays in the reader for the caller.
  while (ReadDxfPair(reader) && reader->Code != 0) {
    double value = DxfDouble(reader);
    switch (reader->Code) {
      case 2:
        CopyField(insert.BlockName, DxfText(reader));
        break;
      case 5:
        insert.Handle = ParseDxfHandle(reader->Line);
        break;
      case 8:
        CopyField(insert.LayerName, DxfText(reader));
        break;
      case 10:
        insert.X = value;
        break;
      case 20:
        insert.Y = value;
        break;
      case 30:
        insert.Z = value;
        break;
      case 41:
        insert.ScaleX = value;
        break;
      case 42:
        insert.ScaleY = value;
        break;
      case 43:
        insert.ScaleZ = value;
        break;
      case 44:
        insert.ColumnSpacing = value;
        break;
      case 45:
        insert.RowSpacing = value;
        break;
      case 50:
        insert.Rotation = value;
        break;
      case 66:
        insert.AttributesFollow = DxfInt(reader);
        break;
      case 70:
        insert.Columns = DxfInt(reader);
        break;
      case 71:
        insert.Rows = DxfInt(reader);
        break;
      case 330:
        insert.Owner = ParseDxfHandle(reader->Line);
        break;
    }
  }
  return insert.Owner;
}

void AddDxfInsert(TDxfFile* reader) {
  TInsert insert;
  // A fresh insert each call, so no field carries over from the previous one.
  DxfOwnerGroup(reader, ReadDxfInsert(reader, insert)).Inserts.Add(insert);
}

void ExpandInserts(TDxfFile* reader) {
  DxfPlacement placement(reader);
  // The contents of the layout blocks are placed first, then each model-space insert with whatever
  // Find gives, which may be -1.
  for (int i = 0; i < reader->LayoutBlocks.Count; ++i) {
    int index = reader->LayoutBlocks.Data[i];
    if (index != kDxfModelSpaceEntry) {
      placement.PlaceContents(index);
    }
  }
  DXFBlock& model = reader->ModelSpace;
  for (int i = 0; i < model.Inserts.Count; ++i) {
    const TInsert& insert = model.Inserts.Data[i];
    placement.PlaceInsert(insert, placement.Find(insert.BlockName), model);
  }
  // Cleared so that the inserts are not placed again.
  model.Inserts.Clear();
}

void AddRemainingBlocks(TDxfFile* reader) {
  // Nothing is added unless AllBlocks is set.
  if (reader->AllBlocks == 0) {
    return;
  }
  DxfPlacement placement(reader);
  for (int i = 0; i < reader->Blocks.Count; ++i) {
    // Blocks marked used by a layout, insert or dimension are skipped.
    if (reader->Blocks.Data[i].Used) {
      continue;
    }
    // AddCopy may return null; only a copy that was made is hidden.
    if (MGroup* copy = placement.AddCopy(i, *reader->Target, 1)) {
      copy->Visible = 0;
    }
  }
}
