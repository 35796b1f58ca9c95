// INSERT entities and their expansion into member groups.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/group_transforms.h"
#include "dxf_reader.h"
#include "platform/fixed_field.h"

namespace {

// Levels of blocks nested in blocks that a placed copy may hold.
constexpr int kMaxBlockDepth = 32;

enum class BlockState : uint8_t { Waiting, Expanding, Done };

// The copy of block that insert places: P of the block ends at I + R·(S·(P - B)), scaled first
// and then rotated about the base point B, as DXF places blocks. False when the copy budget
// refused it.
bool PlaceInsert(TDxfFile* reader, const TInsert& insert, const DXFBlock& block, MGroup& group) {
  if (!TakeDxfCopyBudget(reader, block)) {
    return false;
  }
  MGroup copy;
  copy.Assign(block);
  LPoint base(copy.Offset.x, copy.Offset.y, copy.Offset.z);
  MoveOrgGroup(base, copy);
  copy.Offset = XYZ();
  ScaleGroup(copy, insert.ScaleX, insert.ScaleY, insert.ScaleZ);
  RoundGroup(LPoint(), copy, insert.Rotation);
  copy.Offset = XYZ{insert.X, insert.Y, insert.Z};
  copy.Layer = DxfLayerNumber(reader, std::string(FieldText(insert.LayerName)));
  group.AddGroup(copy);
  return true;
}

// Expands the inserts and dimensions of the block at index, after the blocks they place, so
// that every copy carries its nested blocks whatever the order of the definitions. A block met
// again while it is being expanded (a cycle) is not placed, nor one whose copy would hold more
// than kMaxBlockDepth levels of nested blocks.
class BlockExpansion {
 public:
  explicit BlockExpansion(TDxfFile* reader)
      : reader_(reader),
        names_(reader),
        state_(reader->Blocks.Count, BlockState::Waiting),
        levels_(reader->Blocks.Count, 0) {}

  void Expand(int index, int depth) {
    if (state_[index] != BlockState::Waiting) {
      return;
    }
    state_[index] = BlockState::Expanding;
    DXFBlock& block = reader_->Blocks.Data[index];
    MARRY<TInsert> inserts = block.Inserts;
    block.Inserts.Clear();
    for (int i = 0; i < inserts.Count; ++i) {
      int placed = Resolved(inserts.Data[i].BlockName, index, depth);
      if (placed >= 0 &&
          PlaceInsert(reader_, inserts.Data[i], reader_->Blocks.Data[placed], block)) {
        Nests(index, placed);
      }
    }
    MARRY<TDimension> dimensions = block.Dimensions;
    block.Dimensions.Clear();
    for (int i = 0; i < dimensions.Count; ++i) {
      int placed = Resolved(dimensions.Data[i].BlockName, index, depth);
      if (placed >= 0 && PlaceDxfDimension(reader_, dimensions.Data[i], placed, block)) {
        Nests(index, placed);
      }
    }
    state_[index] = BlockState::Done;
  }

  const DxfBlockNames& Names() const { return names_; }

 private:
  // The index of the block named name, its own inserts expanded; -1 when it cannot be placed.
  int Resolved(const char* name, int from, int depth) {
    int found = names_.Find(name, from);
    if (found < 0 || state_[found] == BlockState::Expanding) {
      return -1;
    }
    if (state_[found] == BlockState::Waiting) {
      if (depth + 1 > kMaxBlockDepth) {
        return -1;
      }
      Expand(found, depth + 1);
    }
    return levels_[found] < kMaxBlockDepth ? found : -1;
  }

  void Nests(int index, int placed) {
    levels_[index] = std::max(levels_[index], levels_[placed] + 1);
  }

  TDxfFile* reader_;
  DxfBlockNames names_;
  std::vector<BlockState> state_;
  std::vector<int> levels_;  // levels of nested blocks in each expanded block
};

}  // namespace

DxfBlockNames::DxfBlockNames(const TDxfFile* reader) {
  const MARRY<DXFBlock>& blocks = reader->Blocks;
  std::vector<bool> layout(blocks.Count, false);
  for (int i = 0; i < reader->LayoutBlocks.Count; ++i) {
    int index = reader->LayoutBlocks.Data[i];
    if (index != kDxfModelSpaceEntry) {
      layout[index] = true;
    }
  }
  for (int i = 0; i < blocks.Count; ++i) {
    if (layout[i]) {
      continue;
    }
    auto [entry, added] =
        first_.try_emplace(std::string(FieldText(blocks.Data[i].Name)), std::array<int, 2>{i, -1});
    if (!added && entry->second[1] < 0) {
      entry->second[1] = i;
    }
  }
}

int DxfBlockNames::Find(const char* name, int skip) const {
  // Compared as a group's name field holds it, so that long names match as they are stored.
  char wanted[sizeof(ObjList::Name)];
  CopyField(wanted, name);
  auto entry = first_.find(std::string(FieldText(wanted)));
  if (entry == first_.end()) {
    return -1;
  }
  return entry->second[0] != skip ? entry->second[0] : entry->second[1];
}

int ReadDxfInsert(TDxfFile* reader, TInsert& insert) {
  insert.Owner = -1;
  while (ReadDxfPair(reader) && reader->Code != 0) {
    double value = DxfDouble(reader);
    switch (reader->Code) {
      case 2:
        CopyField(insert.BlockName, DxfText(reader));
        break;
      case 5:
        insert.Handle = ParseDxfHandle(reader->Line.c_str());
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
        insert.Owner = ParseDxfHandle(reader->Line.c_str());
        break;
    }
  }
  return insert.Owner;
}

void AddDxfInsert(TDxfFile* reader) {
  TInsert insert;
  DxfOwnerGroup(reader, ReadDxfInsert(reader, insert)).Inserts.Add(insert);
}

void ExpandInserts(TDxfFile* reader) {
  BlockExpansion expansion(reader);
  for (int i = 0; i < reader->Blocks.Count; ++i) {
    expansion.Expand(i, 0);
  }
  DXFBlock& model = reader->ModelSpace;
  for (int i = 0; i < model.Inserts.Count; ++i) {
    int placed = expansion.Names().Find(model.Inserts.Data[i].BlockName, -1);
    if (placed >= 0) {
      PlaceInsert(reader, model.Inserts.Data[i], reader->Blocks.Data[placed], model);
    }
  }
  model.Inserts.Clear();
}

void AddRemainingBlocks(TDxfFile* reader) {
  if (reader->AllBlocks == 0) {
    return;
  }
  for (int i = 0; i < reader->Blocks.Count; ++i) {
    DXFBlock& block = reader->Blocks.Data[i];
    if (!block.Used && TakeDxfCopyBudget(reader, block)) {
      block.Visible = 0;
      reader->Target->AddGroup(block);
    }
  }
}
