// BLOCK_RECORD entries, LAYOUT objects, the layout blocks and the end steps around them.
#include <vector>

#include "document/import_lines.h"
#include "dxf_reader.h"
#include "platform/fixed_field.h"

namespace {

// Expects a name already upper-cased.
bool IsModelSpaceName(std::string_view upper) {
  return upper == "*MODEL_SPACE";
}

bool IsPaperSpaceName(std::string_view upper) {
  // Compares the first 11 characters, so "*PAPER_SPACE" and "*PAPER_SPACE1" both match.
  return upper.substr(0, 11) == "*PAPER_SPAC";
}

// Lists entry in LayoutBlocks and indexes it by its block's handle.
void AddLayoutEntry(TDxfFile* reader, int entry) {
  // The handle maps to the new position in LayoutBlocks. When two entries share a handle,
  // try_emplace keeps the first position.
  reader->LayoutBlocks.Add(entry);
  reader->LayoutHandles.try_emplace(LayoutBlockAt(reader, reader->LayoutBlocks.Count - 1).Handle,
                                    reader->LayoutBlocks.Count - 1);
}

// Appends copies of the members of source to group under names unique in group.
void AddMembers(MGroup& group, MGroup& source) {
  for (int i = 0; i < source.Points.Count; ++i) {
    group.AddPoint(source.Points.Data[i]);
  }
  for (int i = 0; i < source.Circles.Count; ++i) {
    group.AddCircle(source.Circles.Data[i]);
  }
  for (int i = 0; i < source.Lines.Count; ++i) {
    group.AddLine(source.Lines.Data[i]);
  }
  for (int i = 0; i < source.Texts.Count; ++i) {
    group.AddText(source.Texts.Data[i]);
  }
  for (int i = 0; i < source.Splines.Count; ++i) {
    group.AddSpline(source.Splines.Data[i]);
  }
  for (int i = 0; i < source.Groups.Count; ++i) {
    group.AddGroup(source.Groups.Data[i]);
  }
  for (int i = 0; i < source.ViewPorts.Count; ++i) {
    group.AddViewPort(source.ViewPorts.Data[i]);
  }
}

}  // namespace

// Reads one BLOCK_RECORD up to the next code 0 and appends it in every case, even without a name
// or handle.
void ReadBlockRecord(TDxfFile* reader) {
  TBlockRecord record;
  while (ReadDxfPair(reader) && reader->Code != 0) {
    switch (reader->Code) {
      case 2:
        CopyField(record.Name, DxfText(reader));
        break;
      case 5:
        record.Handle = ParseDxfHandle(reader->Line);
        break;
      case 330:
        record.Owner = ParseDxfHandle(reader->Line);
        break;
      case 340:
        record.LayoutHandle = ParseDxfHandle(reader->Line);
        break;
    }
  }
  reader->BlockRecords.Add(record);
}

// Reads one LAYOUT object. Text and integer codes go through the switch; double codes go through
// the table below.
void ReadDxfLayout(TDxfFile* reader) {
  TDXFLayout layout;
  struct Field {
    int code;
    double TDXFLayout::*value;
  };
  // Pairs each group code with the double member it fills, so one loop sets them all.
  static constexpr Field kFields[] = {
      {146, &TDXFLayout::Elevation}, {10, &TDXFLayout::MinX},    {20, &TDXFLayout::MinY},
      {11, &TDXFLayout::MaxX},       {21, &TDXFLayout::MaxY},    {12, &TDXFLayout::BaseX},
      {22, &TDXFLayout::BaseY},      {32, &TDXFLayout::BaseZ},   {14, &TDXFLayout::ExtMinX},
      {24, &TDXFLayout::ExtMinY},    {34, &TDXFLayout::ExtMinZ}, {15, &TDXFLayout::ExtMaxX},
      {25, &TDXFLayout::ExtMaxY},    {35, &TDXFLayout::ExtMaxZ}};
  while (ReadDxfPair(reader) && reader->Code != 0) {
    switch (reader->Code) {
      case 1:
        CopyField(layout.Name, DxfText(reader));
        break;
      case 5:
        layout.Handle = ParseDxfHandle(reader->Line);
        break;
      case 71:
        layout.TabOrder = DxfInt(reader);
        break;
      case 330:  // the owner dictionary first, the layout's block record last
        layout.BlockRecord = ParseDxfHandle(reader->Line);
        break;
    }
    // Checked for every code after the switch. No code appears in both, so each value is read
    // once.
    for (const Field& field : kFields) {
      if (field.code == reader->Code) {
        layout.*field.value = DxfDouble(reader);
      }
    }
  }
  reader->DxfLayouts.Add(layout);
}

// Rebuilds the layout list from the blocks: model space at entry 0, then the paper spaces in file
// order. Returns 0 without block records, otherwise 1, even when no layout block is found.
int CollectLayoutBlocks(TDxfFile* reader) {
  reader->LayoutBlocks.Clear();
  reader->LayoutHandles.clear();
  if (reader->BlockRecords.Count == 0) {
    return 0;
  }
  int model = -1;
  std::vector<int> papers;
  for (int i = 0; i < reader->Blocks.Count; ++i) {
    DXFBlock& block = reader->Blocks.Data[i];
    // A block with an owner takes it as its handle. AddLayoutEntry then indexes the block under
    // the same handle that entity owner codes are looked up by.
    if (block.Owner != 0) {
      block.Handle = block.Owner;
    }
    std::string upper = DxfUpperCase(FieldText(block.Name));
    // Only the first model-space block becomes the model; any later one is listed with the paper
    // spaces.
    if (IsModelSpaceName(upper) && model < 0) {
      model = i;
    } else if (IsModelSpaceName(upper) || IsPaperSpaceName(upper)) {
      papers.push_back(i);
    } else {
      continue;
    }
    // Marking the block used keeps AddRemainingBlocks from adding a layout block again.
    block.Used = true;
  }
  // The model space of the drawing comes first wherever the file lists it; without a
  // model-space block the entities without owner are the model space.
  if (model >= 0) {
    AddLayoutEntry(reader, model);
  } else if (!papers.empty()) {
    // Entry 0 must be the model. Without a model-space block, the marker for ModelSpace takes that
    // place, ahead of the paper spaces.
    AddLayoutEntry(reader, kDxfModelSpaceEntry);
  }
  for (int paper : papers) {
    AddLayoutEntry(reader, paper);
  }
  return 1;
}

// The marker resolves to ModelSpace; any other value resolves to that block.
DXFBlock& LayoutBlockAt(TDxfFile* reader, int entry) {
  int index = reader->LayoutBlocks.Data[entry];
  return index == kDxfModelSpaceEntry ? reader->ModelSpace : reader->Blocks.Data[index];
}

int FindLayoutEntry(const TDxfFile* reader, int handle) {
  auto entry = reader->LayoutHandles.find(handle);
  return entry != reader->LayoutHandles.end() ? entry->second : -1;
}

DXFBlock* FindLayoutBlock(TDxfFile* reader, int owner) {
  int entry = FindLayoutEntry(reader, owner);
  return entry >= 0 ? &LayoutBlockAt(reader, entry) : nullptr;
}

// An owner of -1, or one that no layout block has, sends the entity to ModelSpace. ModelSpace is
// then marked used, which FinishModelSpace checks.
DXFBlock& DxfOwnerGroup(TDxfFile* reader, int owner) {
  if (owner != -1) {
    if (DXFBlock* block = FindLayoutBlock(reader, owner)) {
      return *block;
    }
  }
  reader->ModelSpace.Used = true;
  return reader->ModelSpace;
}

int ApplyDxfLayouts(TDxfFile* reader) {
  for (int i = 0; i < reader->DxfLayouts.Count; ++i) {
    const TDXFLayout& layout = reader->DxfLayouts.Data[i];
    // Layouts are matched through the block-record handle from their last code 330.
    if (DXFBlock* block = FindLayoutBlock(reader, layout.BlockRecord)) {
      CopyField(block->Name, FieldText(layout.Name));
      // The offset grows by the base point plus half the extent. For example, MinX 0, MaxX 420 and
      // BaseX 0 add 210 to x.
      block->Offset.x += layout.BaseX + (layout.MaxX - layout.MinX) * 0.5;
      block->Offset.y += layout.BaseY + (layout.MaxY - layout.MinY) * 0.5;
    }
  }
  // Gives 1 only when the number of layouts read equals the number of layout entries, counting a
  // model-space marker entry.
  return reader->DxfLayouts.Count == reader->LayoutBlocks.Count ? 1 : 0;
}

void FinishModelSpace(TDxfFile* reader) {
  DXFBlock& free = reader->ModelSpace;
  // Nothing to do when no entity went to ModelSpace.
  if (!free.Used) {
    return;
  }
  if (reader->LayoutBlocks.Count == 0) {
    // Without any layout block, ModelSpace becomes the only entry.
    AddLayoutEntry(reader, kDxfModelSpaceEntry);
    return;
  }
  DXFBlock& model = LayoutBlockAt(reader, 0);
  // Nothing to merge when entry 0 is ModelSpace itself.
  if (&model == &free) {
    return;
  }
  // The entities without owner join the model-space block's own, with their inserts and
  // dimensions, which are expanded there.
  MGroup members;
  CopyGroupMoveOrg(members, free);
  AddMembers(model, members);
  model.Inserts.Append(free.Inserts);
  model.Dimensions.Append(free.Dimensions);
  // Emptied so that the moved entities are not stored twice.
  free.Clear();
  free.Inserts.Clear();
  free.Dimensions.Clear();
}

void StoreLayouts(TDxfFile* reader) {
  TCal& doc = *reader->Target;
  // The first layout's block is not read again: its entities move into the drawing.
  if (reader->LayoutBlocks.Count == 0) {
    MoveGroupToCal(doc, reader->ModelSpace);
    return;
  }
  MoveGroupToCal(doc, LayoutBlockAt(reader, 0));
  // Old layouts are cleared first, so each entry after the first adds exactly one layout.
  doc.Layouts.Clear();
  for (int i = 1; i < reader->LayoutBlocks.Count; ++i) {
    TLayout layout;
    layout.AssignGroup(LayoutBlockAt(reader, i));
    doc.Layouts.Add(layout);
  }
}
