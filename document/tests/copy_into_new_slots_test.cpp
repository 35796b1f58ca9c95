// Copies into new slots skip making the item new first: each must leave every field as a new
// item followed by its element copy leaves it. Fields are compared byte for byte; padding, whose
// bytes the language leaves open, is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "document/dimensions.h"
#include "document/entities.h"
#include "document/marry.h"

namespace {

using Bytes = std::vector<unsigned char>;

template <typename T>
Bytes BytesOf(const T& item) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&item);
  return Bytes(bytes, bytes + sizeof(T));
}

// Every byte of the item set to fill: with 0x3E each double is about 4.6e-9 (left unsnapped) and
// each name a run of '>' without terminator; with 0x82 the names are Shift_JIS lead bytes without
// a trail byte. Work fields, width and line type are far from their defaults either way.
template <typename T>
void Scribble(T& item, unsigned char fill) {
  std::memset(static_cast<void*>(&item), fill, sizeof(T));
}

// The sources: whole records scribbled, then with a short name followed by leftovers, and for a
// length dimension the foot-point kind, whose copy sets its second reference.
template <typename T>
std::vector<Bytes> Sources() {
  std::vector<Bytes> sources;
  for (unsigned char fill : {0x3E, 0x82}) {
    alignas(T) unsigned char raw[sizeof(T)];
    T& item = *reinterpret_cast<T*>(raw);
    Scribble(item, fill);
    sources.push_back(BytesOf(item));
    item.Name[3] = 0;
    if constexpr (std::is_same_v<T, MMeasure>) {
      item.Kind = 3;
    }
    sources.push_back(BytesOf(item));
  }
  return sources;
}

template <typename T>
const T& AsItem(const Bytes& bytes) {
  return *reinterpret_cast<const T*>(bytes.data());
}

// What the element copy of src into a new item leaves in a slot that held fill bytes before.
template <typename T>
Bytes CopiedIntoNewItem(const T& src, unsigned char fill) {
  alignas(T) unsigned char raw[sizeof(T)];
  std::memset(raw, fill, sizeof(T));
  ElementCopy(*::new (static_cast<void*>(raw)) T(), src);
  return BytesOf(*reinterpret_cast<T*>(raw));
}

// Where one field lies in its record, with the alignment of the field or of the records nested in
// the item that begin with it (StartAlign) and of the records that end with it (EndAlign).
struct FieldSpan {
  size_t Offset;
  size_t Size;
  size_t StartAlign;
  size_t EndAlign;
};

class FieldList;
void VisitFields(const ObjList& item, FieldList& fields);
void VisitFields(const MObj& item, FieldList& fields);
void VisitFields(const LPoint& item, FieldList& fields);
void VisitFields(const LINE& item, FieldList& fields);
void VisitFields(const CIRCLE& item, FieldList& fields);
void VisitFields(const EntityRef& item, FieldList& fields);
void VisitFields(const MPoint& item, FieldList& fields);
void VisitFields(const MCircle& item, FieldList& fields);
void VisitFields(const MLine& item, FieldList& fields);
void VisitFields(const MSLine& item, FieldList& fields);
void VisitFields(const MBezier& item, FieldList& fields);
void VisitFields(const MText& item, FieldList& fields);
void VisitFields(const MViewPort& item, FieldList& fields);
void VisitFields(const MDimension& item, FieldList& fields);
void VisitFields(const MDrew& item, FieldList& fields);
void VisitFields(const MMeasure& item, FieldList& fields);
void VisitFields(const MAngle& item, FieldList& fields);

// The fields of one item, nested records taken apart down to numbers and character arrays:
// what the program reads of a record. The bytes between them are padding.
class FieldList {
 public:
  explicit FieldList(const void* item) : Item(static_cast<const char*>(item)) {}

  template <typename F>
  void Add(const F& field) {
    if constexpr (std::is_class_v<F>) {
      StartAlign = std::max(StartAlign, alignof(F));
      VisitFields(field, *this);
      Spans.back().EndAlign = std::max(Spans.back().EndAlign, alignof(F));
    } else {
      const size_t offset = reinterpret_cast<const char*>(&field) - Item;
      const size_t align = std::max(StartAlign, alignof(std::remove_all_extents_t<F>));
      Spans.push_back({offset, sizeof(F), align, 1});
      StartAlign = 1;
    }
  }
  template <typename... F>
  void Add(const F&... fields) {
    (Add(fields), ...);
  }

  std::vector<FieldSpan> Spans;

 private:
  const char* Item;
  size_t StartAlign = 1;
};

void VisitFields(const ObjList& item, FieldList& fields) {
  fields.Add(item.Name, item.ObjType, item.No, item.SubNo);
}
void VisitFields(const MObj& item, FieldList& fields) {
  fields.Add(item.Color, item.Visible, item.Select, item.Layer, item.Width, item.LineType);
}
void VisitFields(const LPoint& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), item.x, item.y, item.z);
}
void VisitFields(const LINE& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), item.Ps, item.Pe, item.DeltaX, item.DeltaY,
             item.RefA, item.RefB, item.A, item.B, item.C, item.Slope, item.Intercept, item.Dir,
             item.Segment, item.Vertical, item.EndsSet);
}
void VisitFields(const CIRCLE& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), item.Org, item.Ps, item.Pe, item.Arc, item.EndsSet,
             item.cx, item.cy, item.Reserved, item.R, item.Dir);
}
void VisitFields(const EntityRef& item, FieldList& fields) {
  fields.Add(item.Kind, item.Index, item.Stamp);
}
void VisitFields(const MPoint& item, FieldList& fields) {
  fields.Add(static_cast<const LPoint&>(item), static_cast<const MObj&>(item));
}
void VisitFields(const MCircle& item, FieldList& fields) {
  fields.Add(static_cast<const CIRCLE&>(item), static_cast<const MObj&>(item));
}
void VisitFields(const MLine& item, FieldList& fields) {
  fields.Add(static_cast<const LINE&>(item), static_cast<const MObj&>(item));
}
void VisitFields(const MSLine& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), static_cast<const MObj&>(item), item.Ps, item.Pe);
}
void VisitFields(const MBezier& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), static_cast<const MObj&>(item), item.P1, item.P2,
             item.P3, item.P4);
}
void VisitFields(const MText& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), static_cast<const MObj&>(item), item.x, item.y,
             item.z, item.Angle, item.Height, item.CharWidth, item.Length, item.Flag, item.Text,
             item.AltText, item.Font);
}
void VisitFields(const MViewPort& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), static_cast<const MObj&>(item), item.x, item.y,
             item.z, item.Width, item.Height, item.Scale, item.ViewX, item.ViewY, item.ViewZ);
}
void VisitFields(const MDimension& item, FieldList& fields) {
  fields.Add(static_cast<const ObjList&>(item), static_cast<const MObj&>(item), item.RefName1,
             item.Ref1, item.FontName, item.Text, item.Text2, item.Text3, item.TextHeight,
             item.TextWidth, item.ArrowSize);
}
void VisitFields(const MDrew& item, FieldList& fields) {
  fields.Add(static_cast<const MDimension&>(item), item.LabelOffset, item.WorkPoint);
}
void VisitFields(const MMeasure& item, FieldList& fields) {
  fields.Add(static_cast<const MDimension&>(item), item.RefName2, item.Ref2, item.RefEntity,
             item.Kind, item.TextDir, item.EndMark, item.TextOffset, item.AuxPoint, item.FootPoint,
             item.WorkLine1, item.WorkLine2, item.DimOffset1, item.DimOffset2);
}
void VisitFields(const MAngle& item, FieldList& fields) {
  fields.Add(static_cast<const MDimension&>(item), item.RefName2, item.Ref2, item.Radius,
             item.Side1, item.Side2);
}

// The fields of a record kind in the order they lie.
template <typename T>
std::vector<FieldSpan> FieldsOf() {
  const T item{};
  FieldList fields(&item);
  VisitFields(item, fields);
  std::sort(fields.Spans.begin(), fields.Spans.end(),
            [](const FieldSpan& a, const FieldSpan& b) { return a.Offset < b.Offset; });
  return fields.Spans;
}

// Every field of made holds the bytes of the same field of expected.
template <typename T>
void ExpectSameFields(const T& made, const T& expected, const char* where) {
  const auto* madeBytes = reinterpret_cast<const unsigned char*>(&made);
  const auto* expectedBytes = reinterpret_cast<const unsigned char*>(&expected);
  for (const FieldSpan& field : FieldsOf<T>()) {
    const Bytes got(madeBytes + field.Offset, madeBytes + field.Offset + field.Size);
    const Bytes want(expectedBytes + field.Offset, expectedBytes + field.Offset + field.Size);
    ASSERT_EQ(got, want) << where << ", field at byte " << field.Offset << " of " << sizeof(T);
  }
}

// A new item and its element copy set every field, whatever the slot held before; made holds the
// same fields.
template <typename T>
void ExpectMadeAsNewItemAndCopy(const T& made, const T& src, const char* where) {
  const Bytes overZeros = CopiedIntoNewItem(src, 0x00);
  const Bytes overOnes = CopiedIntoNewItem(src, 0xFF);
  ExpectSameFields(AsItem<T>(overOnes), AsItem<T>(overZeros), "new item and copy");
  ExpectSameFields(made, AsItem<T>(overZeros), where);
}

template <typename T>
class CopyIntoNewSlotsTest : public ::testing::Test {};

using RecordKinds = ::testing::Types<MPoint, MCircle, MLine, MSLine, MBezier, MText, MViewPort,
                                     MDrew, MMeasure, MAngle>;
TYPED_TEST_SUITE(CopyIntoNewSlotsTest, RecordKinds);

// The field lists leave out nothing but padding: no field overlaps the one before, and the bytes
// between two fields are fewer than the alignment of the records that end before them or begin
// after them (of the record itself after the last field).
TYPED_TEST(CopyIntoNewSlotsTest, FieldListsLeaveOutOnlyPadding) {
  using T = TypeParam;
  size_t end = 0;
  size_t endAlign = 1;
  for (const FieldSpan& field : FieldsOf<T>()) {
    ASSERT_GE(field.Offset, end);
    EXPECT_LT(field.Offset - end, std::max(endAlign, field.StartAlign))
        << "bytes before byte " << field.Offset;
    end = field.Offset + field.Size;
    endAlign = field.EndAlign;
  }
  EXPECT_LT(sizeof(T) - end, alignof(T));
}

// Whatever a slot held, the copy made in it leaves the bytes of a new item and its element copy:
// coordinates snapped, names cut and zero-padded, the fields the copy leaves at their defaults.
TYPED_TEST(CopyIntoNewSlotsTest, MakesTheBytesOfANewItemAndItsCopy) {
  using T = TypeParam;
  for (const Bytes& source : Sources<T>()) {
    for (unsigned char fill : {0x00, 0xFF, 0x3E}) {
      alignas(T) unsigned char raw[sizeof(T)];
      std::memset(raw, fill, sizeof(T));
      T* slot = reinterpret_cast<T*>(raw);
      MakeCopy(slot, AsItem<T>(source));
      ExpectMadeAsNewItemAndCopy(*slot, AsItem<T>(source), "slot");
    }
  }
}

// A snapshot of scribbled records, into a new array and over an array of scribbled records, holds
// what the element copies into new items hold, with the array's rules kept: Count, Count + 1
// slots, the cursor at 0 and the step kept.
TYPED_TEST(CopyIntoNewSlotsTest, SnapshotsHoldTheBytesOfNewItemsAndTheirCopies) {
  using T = TypeParam;
  const std::vector<Bytes> sources = Sources<T>();
  MARRY<T> source;
  for (size_t i = 0; i < sources.size(); ++i) {
    source.Add(T());
    std::memcpy(static_cast<void*>(&source.Data[i]), sources[i].data(), sizeof(T));
  }
  source.Now = 2;
  MARRY<T> used;
  used.Step = 3;
  for (int i = 0; i < 6; ++i) {
    used.Add(T());
    Scribble(used.Data[i], 0x3E);
  }
  used.Now = 4;
  MARRY<T> fresh;
  fresh.Assign(source);
  used.Assign(source);
  for (const MARRY<T>* copy : {&fresh, &used}) {
    const char* where = copy == &fresh ? "new array" : "used array";
    EXPECT_EQ(copy->Count, source.Count) << where;
    EXPECT_EQ(copy->Capacity, source.Count + 1) << where;
    EXPECT_EQ(copy->Now, 0) << where;
    for (int i = 0; i < source.Count; ++i) {
      ExpectMadeAsNewItemAndCopy(copy->Data[i], source.Data[i], where);
    }
  }
  EXPECT_EQ(fresh.Step, 5);
  EXPECT_EQ(used.Step, 3);
}

}  // namespace
