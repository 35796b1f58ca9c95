/*
 * Copies layers and adds them to the list. Add gives an empty name the first unused "layer<n>",
 * counting n up from Count. It gives a No of -1 the lowest number from 17000 up that no layer
 * holds. It then appends the layer. A layout copies its group data and its three layout points.
 */
#include "document/layers.h"

#include "platform/number_text.h"

namespace {

constexpr int kFirstLayerNumber = 17000;

bool NameUsed(TLayerList& list, const std::string& name) {
  for (int i = 0; i < list.Count; ++i) {
    // Leaves Now on the matching layer, or on the last one when no name matches.
    list.Now = i;
    if (list.Data[i].Name == name) {
      return true;
    }
  }
  return false;
}

// The lowest number from 17000 up that no layer of the list has.
int FreeLayerNumber(TLayerList& list) {
  int number = kFirstLayerNumber;
  for (int i = 0; i < list.Count; ++i) {
    list.Now = i;
    if (list.Data[i].No == number) {
      ++number;
      // Restarts the scan after each bump, because an earlier layer may hold the new number;
      // layers 17001 then 17000 still give 17002.
      i = -1;
    }
  }
  return number;
}

}  // namespace

void TLayer::Assign(const TLayer& source) {
  Color = source.Color;
  Scale = source.Scale;
  AssignPoint(Base, source.Base);
  Name = source.Name;
  LineType = source.LineType;
  State = source.State;
  No = source.No;
  Flags = source.Flags;
}

void TLayerList::Add(const TLayer& layer) {
  TLayer added = layer;
  if (added.Name.empty()) {
    int n = Count;
    while (NameUsed(*this, FormatText("layer%d", n))) {
      ++n;
    }
    added.Name = FormatText("layer%d", n);
  }
  if (added.No == -1) {
    added.No = FreeLayerNumber(*this);
  }
  MARRY<TLayer>::Add(added);
}

void TLayout::Assign(const TLayout& source) {
  AssignGroup(source);
  for (int i = 0; i < 3; ++i) {
    AssignPoint(LayoutPoints[i], source.LayoutPoints[i]);
  }
}

void TLayout::AssignGroup(const MGroup& source) {
  MGroup::Assign(source);
}
