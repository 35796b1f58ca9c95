// Whether a name is free among the document's own entities and its layers.
#include <string_view>

#include "document/document.h"
#include "group_index.h"

// Returns 1 when no entity array other than view ports and no layer holds the name, else 0. A null
// name is looked up as the empty string.
int TCal::IsNameFree(const char* name) {
  std::string_view wanted = name == nullptr ? "" : name;
  GroupIndex& index = Index();
  bool taken = VisitNamedArrays(*this, [&](auto& array, NamedArray slot, int) {
    if (slot == kViewPortArray || array.Count == 0) {
      return false;
    }
    int found = index.names[slot].Find(array, wanted);
    // Now is left on the match, or on the last item when there is none.
    array.Now = found < 0 ? array.Count - 1 : found;
    return found >= 0;
  });
  if (taken) {
    return 0;
  }
  for (int i = 0; i < Layers.Count; ++i) {
    Layers.Now = i;
    if (Layers.Data[i].Name == wanted) {
      return 0;
    }
  }
  return 1;
}
