/*
 * Keeps a typed array per entity kind along with placement values (offset, scale, extra factors,
 * rotation, base point) and a GroupIndex built on first use. Assign copies values and arrays and
 * re-links dimension references to the copies; Replicate copies through each array's Replicate and
 * carries references over; TakeOver swaps arrays and the index cache with the source. ClearArrays,
 * RenameEntity and Replicate drop the cache, and Index builds an empty one when it is needed.
 * LookUpName searches the arrays in a fixed order and moves each searched array's Now cursor.
 */
#include "document/group.h"

#include "group_index.h"
#include "platform/fixed_field.h"
#include "reference_refresh.h"
#include "tangrel/record_codes.h"

MGroup::MGroup() {
  ObjType = kGroupCode;
}

MGroup::MGroup(const MGroup& other) : MGroup() {
  Assign(other);
}

MGroup& MGroup::operator=(const MGroup& other) {
  Assign(other);
  return *this;
}

MGroup::~MGroup() = default;

void MGroup::ClearArrays() {
  Points.Clear();
  Circles.Clear();
  Lines.Clear();
  SLines.Clear();
  Texts.Clear();
  Groups.Clear();
  Splines.Clear();
  Beziers.Clear();
  Drews.Clear();
  Measures.Clear();
  Angles.Clear();
  ViewPorts.Clear();
  // The cached name positions and refresh state describe the old contents.
  IndexCache.reset();
}

void MGroup::Clear() {
  ClearArrays();
  NameCounter = 0;
  Offset = XYZ{};
  // Scale 1, extra factors of 1 and rotation 0 leave the group's entities where they stand.
  Scale = 1.0;
  Extra = XYZ{1.0, 1.0, 1.0};
  Rotation = 0;
}

void MGroup::AssignValues(const MGroup& source) {
  AssignAttributes(*this, source);
  AssignHead(*this, source);
  Offset = source.Offset;
  Scale = source.Scale;
  Extra = source.Extra;
  Rotation = source.Rotation;
  NameCounter = source.NameCounter;
  AssignPoint(BasePoint, source.BasePoint);
}

void MGroup::Assign(const MGroup& source) {
  if (&source == this) {
    return;
  }
  AssignValues(source);
  Points.Assign(source.Points);
  Circles.Assign(source.Circles);
  Lines.Assign(source.Lines);
  Texts.Assign(source.Texts);
  Splines.Assign(source.Splines);
  Beziers.Assign(source.Beziers);
  SLines.Assign(source.SLines);
  Drews.Assign(source.Drews);
  Measures.Assign(source.Measures);
  Angles.Assign(source.Angles);
  // It runs once the point, circle, line and dimension arrays are copied; Groups and ViewPorts are
  // assigned after it.
  RefreshCopiedReferences(*this, source);
  Groups.Assign(source.Groups);
  ViewPorts.Assign(source.ViewPorts);
}

void MGroup::Replicate(const MGroup& source) {
  if (&source == this) {
    return;
  }
  // Assigning the bases brings the full MObj, width and line type included, unlike AssignValues.
  static_cast<ObjList&>(*this) = source;
  static_cast<MObj&>(*this) = source;
  NameCounter = source.NameCounter;
  Offset = source.Offset;
  Scale = source.Scale;
  Extra = source.Extra;
  Rotation = source.Rotation;
  Modified = source.Modified;
  NoRefresh = source.NoRefresh;
  BasePoint = source.BasePoint;
  Points.Replicate(source.Points);
  Circles.Replicate(source.Circles);
  Lines.Replicate(source.Lines);
  SLines.Replicate(source.SLines);
  Texts.Replicate(source.Texts);
  Groups.Replicate(source.Groups);
  Splines.Replicate(source.Splines);
  Beziers.Replicate(source.Beziers);
  Drews.Replicate(source.Drews);
  Measures.Replicate(source.Measures);
  Angles.Replicate(source.Angles);
  ViewPorts.Replicate(source.ViewPorts);
  // The cache belonged to the old arrays.
  IndexCache.reset();
  CarryOverReferences(*this, source);
}

void MGroup::TakeOver(MGroup& source) {
  if (&source == this) {
    return;
  }
  AssignValues(source);
  // The dimension records keep their references: they name their arrays by stamp, and the
  // stamps move with the items.
  Points.Swap(source.Points);
  Circles.Swap(source.Circles);
  Lines.Swap(source.Lines);
  SLines.Swap(source.SLines);
  Texts.Swap(source.Texts);
  Groups.Swap(source.Groups);
  Splines.Swap(source.Splines);
  Beziers.Swap(source.Beziers);
  Drews.Swap(source.Drews);
  Measures.Swap(source.Measures);
  Angles.Swap(source.Angles);
  ViewPorts.Swap(source.ViewPorts);
  // Swapping the caches leaves each group with an index that matches the arrays it now holds.
  IndexCache.swap(source.IndexCache);
}

void MGroup::RenameEntity(ObjList& entity, std::string_view name) {
  CopyField(entity.Name, name);
  // A rename in place leaves the array's stamp unchanged, so the index would not notice it;
  // dropping the cache makes the next lookup start afresh.
  IndexCache.reset();
}

GroupIndex& MGroup::Index() {
  if (!IndexCache) {
    IndexCache = std::make_unique<GroupIndex>();
  }
  return *IndexCache;
}

NameHit LookUpName(MGroup& group, std::string_view name) {
  NameHit hit;
  GroupIndex& index = group.Index();
  // The first array holding the name wins and later arrays are not visited. Example: a name at
  // index 4 of Lines sets Points.Now and Circles.Now to their last items, Lines.Now to 4, and
  // returns kLineCode with 4; empty arrays keep their cursor.
  VisitNamedArrays(group, [&](auto& array, NamedArray slot, int type) {
    if (array.Count == 0) {
      return false;
    }
    int found = index.names[slot].Find(array, name);
    if (found < 0) {
      array.Now = array.Count - 1;
      return false;
    }
    array.Now = found;
    hit = NameHit{type, found};
    return true;
  });
  return hit;
}

int FindEntityByName(MGroup& group, const char* name) {
  // A null name is searched as the empty name; a miss returns -1.
  return LookUpName(group, name == nullptr ? "" : name).index;
}
