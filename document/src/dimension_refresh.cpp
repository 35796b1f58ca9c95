// Re-linking dimension records to their entities, record by record and group-wide.
#include <algorithm>
#include <utility>

#include "document/dimension_refs.h"
#include "group_index.h"
#include "platform/fixed_field.h"
#include "reference_refresh.h"

namespace {

template <typename T>
const T* ItemAt(const MARRY<T>& array, const EntityRef& ref) {
  // A reference holds only while its array's stamp still equals the one recorded when it was
  // found. A changed stamp or an out-of-range index gives null instead of some other item.
  if (ref.Stamp != array.Stamp() || ref.Index < 0 || ref.Index >= array.Count) {
    return nullptr;
  }
  return &array.Data[ref.Index];
}

EntityRef WithKind(EntityRef ref, RefKind kind) {
  // An unresolved reference stays unresolved, so a missing line gives unresolved start and end
  // references too.
  if (ref.Kind != RefKind::None) {
    ref.Kind = kind;
  }
  return ref;
}

bool Unresolved(const EntityRef& ref) {
  return ref.Kind == RefKind::None;
}

// Calls add(name) for every name under which an entity added later could change the record.
template <typename F>
void ForPendingNames(const MDrew& record, F&& add) {
  // A circle of the same name wins over a point.
  if (Unresolved(record.Ref1) || record.Ref1.Kind == RefKind::Point) {
    // Resolved as a point, the record can still switch to a circle of this name added later.
    add(FieldText(record.RefName1));
  }
}

template <typename F>
void ForPendingNames(const MMeasure& record, F&& add) {
  // Each Kind waits only on the references that its refresh looks up by name. Kind 3's second
  // reference is a foot point and is never pending.
  switch (record.Kind) {
    case 0:
      if (Unresolved(record.Ref1)) {
        add(FieldText(record.RefName1));
      }
      if (Unresolved(record.Ref2)) {
        add(FieldText(record.RefName2));
      }
      break;
    case 1:
      if (Unresolved(record.RefEntity)) {
        add(FieldText(record.RefName1));
      }
      break;
    case 2:
      if (Unresolved(record.Ref1)) {
        add(FieldText(record.RefName1));
      }
      break;
    case 3:
      if (Unresolved(record.Ref1)) {
        add(FieldText(record.RefName1));
      }
      if (Unresolved(record.RefEntity)) {
        add(FieldText(record.RefName2));
      }
      break;
    default:
      break;
  }
}

template <typename F>
void ForPendingNames(const MAngle& record, F&& add) {
  if (Unresolved(record.Ref1)) {
    add(FieldText(record.RefName1));
  }
  if (Unresolved(record.Ref2)) {
    add(FieldText(record.RefName2));
  }
}

// Refreshes one record of a dimension array and reports the names it still waits for.
template <typename F>
void RefreshRecord(MGroup& group, DimensionArray array, int index, F&& add) {
  switch (array) {
    case kDrews:
      // The record is refreshed first, so only the names it still misses after this lookup are
      // reported.
      RefreshDrew(group, group.Drews.Data[index]);
      ForPendingNames(group.Drews.Data[index], add);
      break;
    case kMeasures:
      RefreshMeasure(group, group.Measures.Data[index]);
      ForPendingNames(group.Measures.Data[index], add);
      break;
    case kAngles:
      RefreshAngle(group, group.Angles.Data[index]);
      ForPendingNames(group.Angles.Data[index], add);
      break;
  }
}

int DimensionCount(const MGroup& group, DimensionArray array) {
  switch (array) {
    case kDrews:
      return group.Drews.Count;
    case kMeasures:
      return group.Measures.Count;
    case kAngles:
      return group.Angles.Count;
  }
  // Reached only for a value outside the three arrays.
  return 0;
}

int& DimensionCursor(MGroup& group, DimensionArray array) {
  switch (array) {
    case kDrews:
      return group.Drews.Now;
    case kMeasures:
      return group.Measures.Now;
    default:
      // Any value other than the first two selects the angle cursor.
      return group.Angles.Now;
  }
}

// Refreshes the records of one array from index first on, moving its cursor along; add(name,
// index) hears the names each record still waits for.
template <typename F>
void RefreshAllOf(MGroup& group, DimensionArray array, int first, F&& add) {
  // The count is read on each pass.
  for (int i = first; i < DimensionCount(group, array); ++i) {
    // Moves the array's cursor to each record in turn. FindRef also moves the cursors of the
    // entity arrays it finds in.
    DimensionCursor(group, array) = i;
    RefreshRecord(group, array, i, [&](std::string_view name) { add(name, i); });
  }
}

// The stamps go in a fixed order (points, circles, lines, drews, measures, angles), and
// StateMatches compares them in that order.
void CurrentStamps(const MGroup& group, uint64_t (&stamps)[6]) {
  stamps[0] = group.Points.Stamp();
  stamps[1] = group.Circles.Stamp();
  stamps[2] = group.Lines.Stamp();
  stamps[3] = group.Drews.Stamp();
  stamps[4] = group.Measures.Stamp();
  stamps[5] = group.Angles.Stamp();
}

// Refreshes the records of one array from index first on and files the ones that still wait for
// a name.
void RefreshFrom(MGroup& group, DimensionArray array, int first, RefreshState& state) {
  RefreshAllOf(group, array, first, [&](std::string_view name, int index) {
    // Keyed by name: a record waiting for two names is filed under each of them.
    state.pending[std::string(name)].push_back(PendingRecord{array, index});
  });
  // Marks every record up to the current count as refreshed, so CatchUp starts from here.
  state.done[array] = DimensionCount(group, array);
}

// Re-refreshes the records waiting for the names of the entities appended to one array.
template <typename T>
void ServeNewEntities(MGroup& group, const MARRY<T>& entities, int& seen, RefreshState& state) {
  if (state.pending.empty()) {
    // With nothing waiting, the scan is skipped, but seen still moves past the new entities so
    // they are not scanned later. max keeps seen from going backwards.
    seen = std::max(seen, entities.Count);
    return;
  }
  for (; seen < entities.Count; ++seen) {
    std::string_view name = FieldText(entities.Data[seen].Name);
    auto it = state.pending.find(name);
    if (it == state.pending.end()) {
      continue;
    }
    // The list is taken out and its entry erased before the records refresh, because a record
    // files itself again if it still waits for this name.
    std::vector<PendingRecord> waiting = std::move(it->second);
    state.pending.erase(it);
    for (const PendingRecord& record : waiting) {
      RefreshRecord(group, record.array, record.index, [&](std::string_view still) {
        // Only this name is filed again. Other names the record waits for keep their own entries.
        // For example, a drew naming "A" that now finds a point "A" still waits for a circle "A"
        // and goes back under "A".
        if (still == name) {
          state.pending[std::string(name)].push_back(record);
        }
      });
    }
  }
}

// Where a full refresh leaves the cursors of the dimension arrays.
void SetCursorsToLast(MGroup& group) {
  for (DimensionArray array : {kAngles, kMeasures, kDrews}) {
    // Empty arrays keep their cursor as it was.
    if (DimensionCount(group, array) > 0) {
      DimensionCursor(group, array) = DimensionCount(group, array) - 1;
    }
  }
}

template <typename T>
bool Rebase(EntityRef& ref, const MARRY<T>& from, const MARRY<T>& to) {
  if (ref.Stamp != from.Stamp() || ref.Index < 0 || ref.Index >= from.Count) {
    return false;
  }
  // Only the stamp changes; the index stays, since the copy holds the same items at the same
  // indices.
  ref.Stamp = to.Stamp();
  return true;
}

// Moves a reference current in source to the same index of copy's array, which holds a copy of
// the same item; false when it was not current.
bool CarryOver(EntityRef& ref, const MGroup& source, const MGroup& copy) {
  switch (ref.Kind) {
    case RefKind::None:
    // These kinds hold no stamp to check, so they carry over as they are.
    case RefKind::FootPoint:
      return true;
    case RefKind::Point:
      return Rebase(ref, source.Points, copy.Points);
    case RefKind::Circle:
      return Rebase(ref, source.Circles, copy.Circles);
    // Line, LineStart and LineEnd all point into the line array.
    default:
      return Rebase(ref, source.Lines, copy.Lines);
  }
}

// Calls f(ref) on each reference of the first counts[array] records of each dimension array
// until f returns false; whether none did.
template <typename F>
bool ForReferences(MGroup& group, const int (&counts)[3], F f) {
  // Goes through angles, measures, then drews, and stops at the first false.
  for (int i = 0; i < counts[kAngles]; ++i) {
    MAngle& record = group.Angles.Data[i];
    if (!f(record.Ref1) || !f(record.Ref2)) {
      return false;
    }
  }
  for (int i = 0; i < counts[kMeasures]; ++i) {
    MMeasure& record = group.Measures.Data[i];
    if (!f(record.Ref1) || !f(record.Ref2) || !f(record.RefEntity)) {
      return false;
    }
  }
  for (int i = 0; i < counts[kDrews]; ++i) {
    if (!f(group.Drews.Data[i].Ref1)) {
      return false;
    }
  }
  return true;
}

// Carries over the references of the records refreshed in source (those below its done counts).
bool CarryOverAll(MGroup& copy, const MGroup& source, const RefreshState& state) {
  // Records past the done counts are not carried; CatchUp refreshes them afresh.
  return ForReferences(copy, state.done,
                       [&](EntityRef& ref) { return CarryOver(ref, source, copy); });
}

bool StateMatches(const MGroup& group, const RefreshState& state) {
  if (!state.valid) {
    return false;
  }
  uint64_t stamps[6];
  CurrentStamps(group, stamps);
  for (int i = 0; i < 6; ++i) {
    if (stamps[i] != state.stamps[i]) {
      return false;
    }
  }
  // A state holds only if nothing shrank since it was taken. For example, seen[0] = 5 with 4
  // points left fails, and the caller rebuilds the state in full.
  return group.Points.Count >= state.seen[0] && group.Circles.Count >= state.seen[1] &&
         group.Lines.Count >= state.seen[2] && group.Drews.Count >= state.done[kDrews] &&
         group.Measures.Count >= state.done[kMeasures] && group.Angles.Count >= state.done[kAngles];
}

// Brings a matching state up to date with the entities and records appended since.
void CatchUp(MGroup& group, RefreshState& state) {
  // Entities are served first, so waiting records see them. Records appended later then find every
  // entity by lookup.
  ServeNewEntities(group, group.Points, state.seen[0], state);
  ServeNewEntities(group, group.Circles, state.seen[1], state);
  ServeNewEntities(group, group.Lines, state.seen[2], state);
  for (DimensionArray array : {kAngles, kMeasures, kDrews}) {
    if (state.done[array] < DimensionCount(group, array)) {
      RefreshFrom(group, array, state.done[array], state);
    }
  }
  SetCursorsToLast(group);
}

bool HasDimensionRecords(const MGroup& group) {
  return group.Drews.Count != 0 || group.Measures.Count != 0 || group.Angles.Count != 0;
}

// A group without dimension records and without caches (a fresh copy) has no reference to
// re-link; its refresh state is made by the first change that needs one.
bool NothingToRelink(const MGroup& group) {
  // The cache is not touched here, so no index is built for such a group.
  return group.CachedIndex() == nullptr && !HasDimensionRecords(group);
}

}  // namespace

EntityRef FindRef(MGroup& group, RefKind kind, std::string_view name) {
  auto find = [&](auto& array, NamedArray slot) {
    // Looks the name up in the group's name table. A hit moves the array's cursor to the found
    // index, and the reference records the array's current stamp.
    int index = group.Index().names[slot].Find(array, name);
    if (index < 0) {
      return EntityRef{};
    }
    array.Now = index;
    return EntityRef{kind, index, array.Stamp()};
  };
  switch (kind) {
    case RefKind::Point:
      return find(group.Points, kPointArray);
    case RefKind::Circle:
      return find(group.Circles, kCircleArray);
    case RefKind::Line:
    case RefKind::LineStart:
    case RefKind::LineEnd:
      return find(group.Lines, kLineArray);
    // FootPoint and None are never found by name.
    default:
      return EntityRef{};
  }
}

const ObjList* FollowRef(const MGroup& group, const EntityRef& ref, const LPoint* foot) {
  switch (ref.Kind) {
    case RefKind::Circle:
      return FollowCircle(group, ref);
    case RefKind::Line:
      return FollowLine(group, ref);
    default:
      // Every other kind is followed as a point, and foot is returned for FootPoint.
      return FollowPoint(group, ref, foot);
  }
}

const LPoint* FollowPoint(const MGroup& group, const EntityRef& ref, const LPoint* foot) {
  switch (ref.Kind) {
    case RefKind::Point:
      return ItemAt(group.Points, ref);
    case RefKind::LineStart:
    case RefKind::LineEnd: {
      const MLine* line = ItemAt(group.Lines, ref);
      if (line == nullptr) {
        return nullptr;
      }
      return ref.Kind == RefKind::LineStart ? &line->Ps : &line->Pe;
    }
    case RefKind::FootPoint:
      // The caller's foot is handed back as it is, null included.
      return foot;
    default:
      return nullptr;
  }
}

const MCircle* FollowCircle(const MGroup& group, const EntityRef& ref) {
  return ref.Kind == RefKind::Circle ? ItemAt(group.Circles, ref) : nullptr;
}

const MLine* FollowLine(const MGroup& group, const EntityRef& ref) {
  switch (ref.Kind) {
    case RefKind::Line:
    case RefKind::LineStart:
    case RefKind::LineEnd:
      return ItemAt(group.Lines, ref);
    default:
      return nullptr;
  }
}

void RefreshDrew(MGroup& group, MDrew& record) {
  std::string_view name = FieldText(record.RefName1);
  EntityRef circle = FindRef(group, RefKind::Circle, name);
  // A circle of this name wins; a point is looked up only when no circle is found.
  record.Ref1 = Unresolved(circle) ? FindRef(group, RefKind::Point, name) : circle;
}

void RefreshMeasure(MGroup& group, MMeasure& record) {
  switch (record.Kind) {
    case 0:
      record.Ref1 = FindRef(group, RefKind::Point, FieldText(record.RefName1));
      record.Ref2 = FindRef(group, RefKind::Point, FieldText(record.RefName2));
      break;
    case 1: {
      EntityRef line = FindRef(group, RefKind::Line, FieldText(record.RefName1));
      record.RefEntity = line;
      // Kind 1 makes both end references from the one line lookup.
      record.Ref1 = WithKind(line, RefKind::LineStart);
      record.Ref2 = WithKind(line, RefKind::LineEnd);
      if (!Unresolved(line)) {
        // The name of the line found is written into RefName2, replacing what the record held.
        CopyField(record.RefName2, FieldText(group.Lines.Data[line.Index].Name));
      }
      break;
    }
    case 2: {
      EntityRef circle = FindRef(group, RefKind::Circle, FieldText(record.RefName1));
      record.Ref1 = circle;
      record.RefEntity = circle;
      if (!Unresolved(circle)) {
        CopyField(record.RefName2, FieldText(group.Circles.Data[circle.Index].Name));
      }
      break;
    }
    case 3:
      record.Ref1 = FindRef(group, RefKind::Point, FieldText(record.RefName1));
      // The foot point needs no lookup; RefName2 names the line it falls on.
      record.Ref2 = EntityRef{RefKind::FootPoint};
      record.RefEntity = FindRef(group, RefKind::Line, FieldText(record.RefName2));
      break;
    default:
      break;
  }
}

void RefreshAngle(MGroup& group, MAngle& record) {
  record.Ref1 = FindRef(group, RefKind::Line, FieldText(record.RefName1));
  record.Ref2 = FindRef(group, RefKind::Line, FieldText(record.RefName2));
}

void MGroup::RefreshAngles() {
  RefreshAllOf(*this, kAngles, 0, [](std::string_view, int) {});
  // After a refresh of one array outside the state, its pending entries may be stale, so the next
  // RefreshAfterChange rebuilds the state in full.
  Index().refresh.valid = false;
}

void MGroup::RefreshMeasures() {
  RefreshAllOf(*this, kMeasures, 0, [](std::string_view, int) {});
  Index().refresh.valid = false;
}

void MGroup::RefreshDrews() {
  RefreshAllOf(*this, kDrews, 0, [](std::string_view, int) {});
  Index().refresh.valid = false;
}

void RefreshAllReferences(MGroup& group) {
  if (NothingToRelink(group)) {
    return;
  }
  RefreshState& state = group.Index().refresh;
  // Starts from nothing: every waiting name is filed again by the three refreshes that follow.
  state.pending.clear();
  RefreshFrom(group, kAngles, 0, state);
  RefreshFrom(group, kMeasures, 0, state);
  RefreshFrom(group, kDrews, 0, state);
  // Stamps and seen counts are taken only after the refreshes, since FindRef runs during them.
  CurrentStamps(group, state.stamps);
  state.seen[0] = group.Points.Count;
  state.seen[1] = group.Circles.Count;
  state.seen[2] = group.Lines.Count;
  state.valid = true;
}

void RefreshAfterChange(MGroup& group) {
  // Without records there is nothing to refresh; the state catches up with the entities when
  // records come.
  if (group.NoRefresh || !HasDimensionRecords(group)) {
    return;
  }
  RefreshState& state = group.Index().refresh;
  if (StateMatches(group, state)) {
    // When the state still matches, only appended entities and records are handled.
    CatchUp(group, state);
  } else {
    RefreshAllReferences(group);
  }
}

void CarryOverReferences(MGroup& copy, const MGroup& source) {
  int counts[3] = {};
  counts[kDrews] = copy.Drews.Count;
  counts[kMeasures] = copy.Measures.Count;
  counts[kAngles] = copy.Angles.Count;
  ForReferences(copy, counts, [&](EntityRef& ref) {
    // A reference that was not current in source is left as it is; the result is ignored.
    CarryOver(ref, source, copy);
    return true;
  });
}

void RefreshCopiedReferences(MGroup& copy, const MGroup& source) {
  if (NothingToRelink(copy)) {
    return;
  }
  const GroupIndex* index = source.CachedIndex();
  // The source's state is reused only if it still matches the source and every reference of its
  // refreshed records carries over. Otherwise the copy is rebuilt from scratch.
  if (index == nullptr || !StateMatches(source, index->refresh) ||
      !CarryOverAll(copy, source, index->refresh)) {
    RefreshAllReferences(copy);
    return;
  }
  RefreshState& state = copy.Index().refresh;
  state = index->refresh;
  // The borrowed state holds the source's stamps, so they are replaced with the copy's own before
  // CatchUp compares anything.
  CurrentStamps(copy, state.stamps);
  CatchUp(copy, state);
}
