// The drawing data file reader: the record loop, member groups and where each record is stored.
#include <algorithm>
#include <string_view>
#include <type_traits>

#include "calfile_records.h"
#include "document/calfile.h"
#include "record_kinds.h"

namespace {

// Room reserved from the counts of one file, in bytes, whatever the counts claim; beyond it the
// arrays grow as records arrive.
constexpr size_t kReserveBudget = size_t{64} << 20;
// Deepest nesting of member groups read.
constexpr int kMaxGroupDepth = 128;

// What one reading shares: its version, the room still to reserve and the nesting depth.
struct ReadContext {
  RecordInput in;
  size_t budget = kReserveBudget;
  int depth = 0;
};

template <typename T>
void Reserve(MARRY<T>& array, int count, size_t& budget) {
  if (count < 1) {
    return;
  }
  size_t slots = std::min(static_cast<size_t>(count), budget / sizeof(T));
  array.GrowBy(static_cast<int>(slots));
  budget -= slots * sizeof(T);
}

// Version 9: the six counts that size the counted arrays. A file that ends here is an empty one.
void ReserveFromCounts(ReadContext& context, MGroup& group) {
  int counts[6] = {};
  for (int& count : counts) {
    context.in.Int(count);
  }
  if (context.in.Status() == ReadStatus::End) {
    return;
  }
  Reserve(group.Points, counts[0], context.budget);
  Reserve(group.Circles, counts[1], context.budget);
  Reserve(group.Lines, counts[2], context.budget);
  Reserve(group.SLines, counts[3], context.budget);
  Reserve(group.Texts, counts[4], context.budget);
  Reserve(group.Groups, counts[5], context.budget);
}

bool ReadGroup(ReadContext& context, MGroup& group);

// Reads one element record: a dimension resolves its references in holder, the group it
// belongs to; a group reads its members.
template <typename T>
void ReadElement(ReadContext& context, T& record, MGroup& holder) {
  if constexpr (std::is_same_v<T, MGroup>) {
    ReadGroup(context, record);
  } else if constexpr (std::is_base_of_v<MDimension, T>) {
    ReadRecord(context.in, record, holder);
  } else {
    ReadRecord(context.in, record);
  }
}

// The record of a kind's code, read into a new element; false for a code of no kind.
template <typename F>
bool ReadElementOfCode(ReadContext& context, int code, MGroup& holder, F&& store) {
  return ForEachRecordKind([&](const auto& kind) {
    if (kind.Code != code) {
      return false;
    }
    typename std::decay_t<decltype(kind)>::Record record;
    ReadElement(context, record, holder);
    store(kind, record);
    return true;
  });
}

// Reads a member of the given kind into the group as read; false for a code that is no member.
bool ReadMember(ReadContext& context, int code, MGroup& group) {
  return ReadElementOfCode(context, code, group, [&](const auto& kind, auto& record) {
    (group.*kind.Array).Add(record);
  });
}

// One group record after its type code; true when its end line was read.
bool ReadGroup(ReadContext& context, MGroup& group) {
  RecordInput& in = context.in;
  group.Clear();
  if (++context.depth > kMaxGroupDepth) {
    in.Fail(ReadStatus::Bad);
  }
  in.String(group.Name, in.Version() >= 4);
  if (in.Version() >= 5) {
    in.Double(group.Offset.x);
    in.Double(group.Offset.y);
    in.Double(group.Offset.z);
    in.Double(group.Scale);
  }
  if (in.Version() >= 8) {
    in.Int(group.No);
    in.Int(group.Color);
    in.Int(group.Layer);
  }
  if (in.Version() >= 9 && in.Ok()) {
    ReserveFromCounts(context, group);
  }
  bool ended = false;
  while (in.Ok() && !ended) {
    int code = 0;
    in.Int(code);
    if (in.Ok() && code == kGroupEndCode) {
      ended = true;
    } else if (in.Ok()) {
      ReadMember(context, code, group);
    }
  }
  --context.depth;
  if (!ended) {
    in.Fail(ReadStatus::End);
    return false;
  }
  in.Int(group.No);
  ReadColorAndLayer(in, group);
  if (in.Version() <= 8) {
    NumberEntities(group);
  }
  return in.Ok();
}

}  // namespace

namespace {

// Where the top-level records go: as read (version 9, replace), through the group's add family
// (older versions, replace) or through the document's registration (merge).
enum class StoreMode { AsRead, Add, Register };

template <typename Kind>
void Store(TCal& doc, StoreMode mode, const Kind& kind, typename Kind::Record& record) {
  switch (mode) {
    case StoreMode::AsRead:
      (doc.*kind.Array).Add(record);
      break;
    case StoreMode::Add:
      (doc.*kind.Add)(record);
      break;
    case StoreMode::Register:
      (doc.*kind.Register)(record);
      break;
  }
}

void AddLayerOnce(TCal& doc, const TLayer& layer) {
  for (int i = 0; i < doc.Layers.Count; ++i) {
    doc.Layers.Now = i;
    if (doc.Layers.Data[i].Name == layer.Name) {
      return;
    }
  }
  doc.Layers.Add(layer);
}

// Reads and stores one top-level record; unknown codes are skipped.
void ReadTopLevel(ReadContext& context, TCal& doc, int code, StoreMode mode) {
  const bool element = ReadElementOfCode(
      context, code, doc, [&](const auto& kind, auto& record) { Store(doc, mode, kind, record); });
  if (element) {
    return;
  }
  RecordInput& in = context.in;
  if (code == kLayerCode) {
    TLayer layer;
    ReadRecord(in, layer);
    AddLayerOnce(doc, layer);
  } else if (code == kViewPortCode) {
    ReadView(in, doc.ViewPoint, doc.ViewScale);
  }
}

StoreMode ModeFor(int version, bool replace) {
  if (!replace) {
    return StoreMode::Register;
  }
  return version >= 9 ? StoreMode::AsRead : StoreMode::Add;
}

}  // namespace

int CalFileVersion(std::string_view firstWord) {
  if (firstWord == "QUORATAFILE") {
    return 0;
  }
  if (firstWord == "QUORDATAFILE") {
    return 1;
  }
  constexpr std::string_view prefix = "QUORDATAFILE_V";
  if (firstWord.size() == prefix.size() + 1 && firstWord.substr(0, prefix.size()) == prefix) {
    char digit = firstWord.back();
    if (digit >= '2' && digit <= '9') {
      return digit - '0';
    }
  }
  return -1;
}

int ReadCalRecords(TCal* doc, CalTokens& input, int version, bool replace) {
  ReadContext context{RecordInput(input, version)};
  RecordInput& in = context.in;
  if (version >= 9) {
    ReserveFromCounts(context, *doc);
  }
  // The end of the file where a type code is due is the normal end; anywhere else the file was
  // cut short.
  bool clean = in.Status() == ReadStatus::End;
  StoreMode mode = ModeFor(version, replace);
  while (in.Ok()) {
    int code = 0;
    in.Int(code);
    if (in.Status() == ReadStatus::End) {
      clean = true;
    } else if (in.Ok()) {
      ReadTopLevel(context, *doc, code, mode);
    }
  }
  if (doc->Layers.Count == 0) {
    doc->Layers.Add(TLayer());
  }
  if (version <= 8) {
    NumberEntities(*doc);
  }
  doc->Modified = 0;
  return clean ? 1 : 0;
}

int ReadCalGroup(CalTokens& input, MGroup* group, int version) {
  ReadContext context{RecordInput(input, version)};
  return ReadGroup(context, *group) ? 1 : 0;
}
