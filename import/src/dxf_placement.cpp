// The copies of blocks placed into the drawing, expanded where the drawing receives them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "document/group_size.h"
#include "document/group_transforms.h"
#include "document/record_copy.h"
#include "dxf_reader.h"
#include "platform/fixed_field.h"

namespace {

// Levels of blocks nested in blocks that a placed copy may hold.
constexpr int kMaxBlockDepth = 32;

enum class BlockState : uint8_t { Waiting, Resolving, Done };

uint64_t SaturatingSum(uint64_t a, uint64_t b) {
  return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

}  // namespace

DxfPlacement::DxfPlacement(TDxfFile* reader)
    : Reader(reader),
      Names(reader),
      Inserts(reader->Blocks.Count),
      Dimensions(reader->Blocks.Count),
      Elements(reader->Blocks.Count, 0),
      Nested(reader->Blocks.Count, 0),
      CopyBytes(reader->Blocks.Count, 0),
      Height(reader->Blocks.Count, 0) {
  MARRY<DXFBlock>& blocks = reader->Blocks;
  std::vector<BlockState> state(blocks.Count, BlockState::Waiting);
  // Depth first from each block in file order, on a stack of (block, next INSERT or DIMENSION):
  // a block is resolved after the blocks it places, whatever the order of the definitions.
  std::vector<std::pair<int, int>> stack;
  for (int root = 0; root < blocks.Count; ++root) {
    if (state[root] != BlockState::Waiting) {
      continue;
    }
    state[root] = BlockState::Resolving;
    stack.emplace_back(root, 0);
    while (!stack.empty()) {
      auto [index, next] = stack.back();
      const DXFBlock& block = blocks.Data[index];
      const int inserts = block.Inserts.Count;
      if (next == inserts + block.Dimensions.Count) {
        CopyBytes[index] = GroupCopyBytes(block);
        for (const auto* list : {&Inserts[index], &Dimensions[index]}) {
          for (const Placed& placed : *list) {
            Nested[index] = SaturatingSum(Nested[index], Elements[placed.block]);
            CopyBytes[index] = SaturatingSum(CopyBytes[index], CopyBytes[placed.block]);
            Height[index] = std::max(Height[index], Height[placed.block] + 1);
          }
        }
        Elements[index] = SaturatingSum(DxfGroupElements(block), Nested[index]);
        state[index] = BlockState::Done;
        stack.pop_back();
        continue;
      }
      const char* name = next < inserts ? block.Inserts.Data[next].BlockName
                                        : block.Dimensions.Data[next - inserts].BlockName;
      int found = Names.Find(name, index);
      if (found >= 0 && state[found] == BlockState::Waiting) {
        state[found] = BlockState::Resolving;
        stack.emplace_back(found, 0);
        continue;
      }
      if (found >= 0 && state[found] == BlockState::Done) {
        if (next < inserts) {
          Inserts[index].push_back({next, found});
        } else {
          Dimensions[index].push_back({next - inserts, found});
          blocks.Data[found].Used = true;
        }
      }
      ++stack.back().second;
    }
  }
}

void DxfPlacement::LeaveOut(uint64_t elements) {
  DrawingLoadNotes& notes = Reader->Notes;
  notes.ElementsLeftOut = SaturatingSum(notes.ElementsLeftOut, elements);
}

bool DxfPlacement::MadeWhole(int block, int depth) const {
  return CopyBytes[block] <= Reader->CopyBudget && depth + Height[block] <= kMaxBlockDepth;
}

MGroup& DxfPlacement::AddMember(MGroup& group, MGroup& member) {
  // When the members move to new storage they are made again: the copies kept are gone.
  if (group.Groups.AddMoves()) {
    Kept.erase(&group);
  }
  group.AddGroup(member);
  return group.Groups.Data[group.Groups.Count - 1];
}

MGroup* DxfPlacement::AddCopy(int block, MGroup& group, int depth) {
  const DXFBlock& source = Reader->Blocks.Data[block];
  if (!TakeDxfCopyBudget(Reader, source)) {
    LeaveOut(Elements[block]);
    return nullptr;
  }
  // The definition holds its own entities only; AddGroup names the copy it is given.
  MGroup own;
  own.Assign(source);
  MGroup& copy = AddMember(group, own);
  if (depth >= kMaxBlockDepth) {
    LeaveOut(Nested[block]);
    return &copy;
  }
  // Room for the placements at once: growing would copy the copies already placed.
  copy.Groups.GrowBy(static_cast<int>(Inserts[block].size() + Dimensions[block].size()));
  for (const Placed& placed : Inserts[block]) {
    PlaceInsert(source.Inserts.Data[placed.item], placed.block, copy, depth + 1);
  }
  for (const Placed& placed : Dimensions[block]) {
    PlaceDimension(source.Dimensions.Data[placed.item], placed.block, copy, depth + 1);
  }
  // The copy is whole; what it keeps changes as it is placed.
  Kept.erase(&copy);
  return &copy;
}

MGroup* DxfPlacement::AddReplica(int block, const PlacementKey& key, MGroup& group, int depth) {
  auto kept = Kept.find(&group);
  if (kept == Kept.end() || !MadeWhole(block, depth) || group.Groups.AddMoves()) {
    return nullptr;
  }
  auto placedBefore = kept->second.find(key);
  if (placedBefore == kept->second.end()) {
    return nullptr;
  }
  // The same budget, name and member as AddCopy's, and the placed copy that AddCopy and the
  // placement would make again.
  Reader->CopyBudget -= CopyBytes[block];
  MGroup named;
  AssignHead(named, Reader->Blocks.Data[block]);
  MGroup& copy = AddMember(group, named);
  char name[sizeof copy.Name];
  std::memcpy(name, copy.Name, sizeof name);
  copy.Replicate(group.Groups.Data[placedBefore->second]);
  std::memcpy(copy.Name, name, sizeof name);
  return &copy;
}

void DxfPlacement::PlaceInsert(const TInsert& insert, int block, MGroup& group, int depth) {
  if (block < 0) {
    return;
  }
  const PlacementKey key{static_cast<uint64_t>(block), std::bit_cast<uint64_t>(insert.ScaleX),
                         std::bit_cast<uint64_t>(insert.ScaleY),
                         std::bit_cast<uint64_t>(insert.ScaleZ),
                         std::bit_cast<uint64_t>(insert.Rotation)};
  MGroup* copy = AddReplica(block, key, group, depth);
  if (copy == nullptr) {
    const bool whole = MadeWhole(block, depth);
    copy = AddCopy(block, group, depth);
    if (copy == nullptr) {
      return;
    }
    LPoint base(copy->Offset.x, copy->Offset.y, copy->Offset.z);
    MoveOrgGroup(base, *copy);
    copy->Offset = XYZ();
    ScaleGroup(*copy, insert.ScaleX, insert.ScaleY, insert.ScaleZ);
    RoundGroup(LPoint(), *copy, insert.Rotation);
    if (whole) {
      Kept[&group][key] = group.Groups.Count - 1;
    }
  }
  copy->Offset = XYZ{insert.X, insert.Y, insert.Z};
  copy->Layer = DxfLayerNumber(Reader, std::string(FieldText(insert.LayerName)));
}

void DxfPlacement::PlaceDimension(const TDimension& dimension, int block, MGroup& group,
                                  int depth) {
  MGroup* copy = block >= 0 ? AddCopy(block, group, depth) : nullptr;
  if (copy != nullptr) {
    copy->Layer = DxfLayerNumber(Reader, std::string(FieldText(dimension.LayerName)));
  }
}

void DxfPlacement::PlaceContents(int index) {
  DXFBlock& block = Reader->Blocks.Data[index];
  for (const Placed& placed : Inserts[index]) {
    PlaceInsert(block.Inserts.Data[placed.item], placed.block, block);
  }
  for (const Placed& placed : Dimensions[index]) {
    PlaceDimension(block.Dimensions.Data[placed.item], placed.block, block);
  }
  block.Inserts.Clear();
  block.Dimensions.Clear();
}
