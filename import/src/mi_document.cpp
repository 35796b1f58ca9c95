// The records of a read ".mi" file into the target document.
#include <string_view>

#include "document/group_size.h"
#include "import/mi_document.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

void AddPartStateLayers(const TMIFile& reader, TCal& cal) {
  for (int i = 0; i < reader.PartStates.Count; ++i) {
    const mi_partstate& state = reader.PartStates.Data[i];
    TLayer layer;
    layer.Name = FormatText("%d", state.No);
    layer.No = state.No;
    layer.Scale = state.Scale;
    cal.Layers.Add(layer);
  }
}

void ConvertParts(TMIFile& reader) {
  for (int i = 0; i < reader.Parts.Count; ++i) {
    MGroup group;
    ConvertMiPart(reader, reader.Parts.Data[i], group);
    reader.Groups.Add(group);
  }
}

// The first group named like the assembly (its name cut as a group name is); null when none.
MGroup* FindGroupByName(MARRY<MGroup>& groups, const std::string& name) {
  char cut[sizeof(MGroup::Name)];
  CopyField(cut, name);
  for (int i = 0; i < groups.Count; ++i) {
    if (FieldText(groups.Data[i].Name) == FieldText(cut)) {
      return &groups.Data[i];
    }
  }
  return nullptr;
}

// Position of the last layer numbered no; 0 when none is.
int LayerPosition(const TLayerList& layers, int no) {
  for (int i = layers.Count - 1; i >= 0; --i) {
    if (layers.Data[i].No == no) {
      return i;
    }
  }
  return 0;
}

// Placements copy whole groups, and a few lines of a file can place a group in itself or nest
// copies of copies, doubling the drawing with every level; placements stop beyond this size.
constexpr size_t kMaxPlacedBytes = size_t{128} << 20;

// Places a copy of the last group numbered sub.PartNo in parent, relative to the parent, and
// marks every group so numbered as nested. Nothing happens when the copy would pass the
// remaining budget of placed bytes.
void PlaceSubAssembly(MARRY<MGroup>& groups, MGroup& parent, const mi_sub_asse& sub,
                      size_t& budget) {
  MGroup* placed = nullptr;
  for (int i = 0; i < groups.Count; ++i) {
    if (groups.Data[i].No == sub.PartNo) {
      placed = &groups.Data[i];
    }
  }
  if (placed == nullptr) {
    return;
  }
  size_t bytes = GroupCopyBytes(*placed);
  if (bytes > budget) {
    return;
  }
  budget -= bytes;
  MGroup member;
  member.Assign(*placed);
  for (int i = 0; i < groups.Count; ++i) {
    if (groups.Data[i].No == sub.PartNo) {
      groups.Data[i].SubNo = parent.No;
    }
  }
  // A parent without scale leaves the member its own.
  member.Scale = parent.Scale != 0 ? placed->Scale / parent.Scale : placed->Scale;
  member.Offset.x = placed->Offset.x - parent.Offset.x;
  member.Offset.y = placed->Offset.y - parent.Offset.y;
  member.No = sub.No;
  member.SubNo = parent.No;
  parent.Groups.Add(member);
}

void ApplyAssembly(TMIFile& reader, const mi_assembly& assembly, size_t& budget) {
  MGroup* group = FindGroupByName(reader.Groups, assembly.Name);
  if (group == nullptr) {
    return;
  }
  const TLayerList& layers = reader.Cal->Layers;
  group->No = assembly.No;
  group->Layer = assembly.Refs.Count > 0 ? LayerPosition(layers, assembly.Refs.Data[0]) : 0;
  // A layer without scale lets the assembly set it; without layers the group keeps its scale.
  if (group->Layer < layers.Count && layers.Data[group->Layer].Scale == 0.0) {
    group->Scale = assembly.Scale;
  }
  group->Offset.x = assembly.OffsetX;
  group->Offset.y = assembly.OffsetY;
  group->BasePoint.x = assembly.BaseX;
  group->BasePoint.y = assembly.BaseY;
  for (int i = 0; i < assembly.Subs.Count; ++i) {
    PlaceSubAssembly(reader.Groups, *group, assembly.Subs.Data[i], budget);
  }
}

void AddTopLevelGroups(const TMIFile& reader, TCal& cal) {
  for (int i = 0; i < reader.Groups.Count; ++i) {
    if (reader.Groups.Data[i].SubNo == -1) {
      cal.Groups.Add(reader.Groups.Data[i]);
    }
  }
}

}  // namespace

void BuildMiDocument(TMIFile& reader) {
  if (reader.Cal == nullptr) {
    return;
  }
  AddPartStateLayers(reader, *reader.Cal);
  ConvertParts(reader);
  size_t budget = kMaxPlacedBytes;
  for (int i = 0; i < reader.Assemblies.Count; ++i) {
    ApplyAssembly(reader, reader.Assemblies.Data[i], budget);
  }
  AddTopLevelGroups(reader, *reader.Cal);
}
