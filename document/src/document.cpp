#include "document/document.h"

#include <atomic>

#include "platform/fixed_field.h"
#include "reference_refresh.h"

namespace {

// Documents are made on more than one thread (the crash backup writes a copy of its own).
int NextDocumentSerial() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TCal::TCal() : Serial(NextDocumentSerial()) {}

TCal::TCal(const TCal& other) : TCal() {
  Assign(other);
}

TCal& TCal::operator=(const TCal& other) {
  Assign(other);
  return *this;
}

void TCal::Clear() {
  ClearArrays();
  Layers.Clear();
  CircleCounter = 0;
  LineCounter = 0;
  PointCounter = 0;
  Modified = 1;
}

void TCal::Assign(const TCal& source) {
  if (&source == this) {
    return;
  }
  // MGroup::Assign replaces every entity array (reusing storage of about the right size), so of
  // the emptying only the layers are left to do.
  Layers.Clear();
  MGroup::Assign(source);
  for (int i = 0; i < source.Layers.Count; ++i) {
    Layers.Add(source.Layers.Data[i]);
  }
  AssignDocumentValues(source);
}

void TCal::TakeOver(TCal& source) {
  if (&source == this) {
    return;
  }
  MGroup::TakeOver(source);
  Layers.Swap(source.Layers);
  AssignDocumentValues(source);
}

void TCal::AssignDocumentValues(const TCal& source) {
  Modified = source.Modified;
  CopyFieldFrom(FileName, source.FileName);
  CircleCounter = source.CircleCounter;
  LineCounter = source.LineCounter;
  PointCounter = source.PointCounter;
  AssignPoint(ViewPoint, source.ViewPoint);
  ViewScale = source.ViewScale;
  OpenFlag = source.OpenFlag;
  DxfOption1 = source.DxfOption1;
  DxfOption2 = source.DxfOption2;
}

int TCal::DeletePoint(int index) {
  if (index < 0 || index >= Points.Count) {
    return Points.Count;
  }
  Points.Delete(index);
  Modified = 1;
  RefreshAfterChange(*this);
  return Points.Count;
}
