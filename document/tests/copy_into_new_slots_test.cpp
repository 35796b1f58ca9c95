// Copies into new slots skip making the item new first: each must leave every byte that a new
// item followed by its element copy leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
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

// Marks the padding of a reference in the item: a reference set from a temporary takes the
// temporary's padding, whichever way the item is made.
template <typename T>
void MarkPadding(std::vector<bool>& padding, const T& item, const EntityRef& ref) {
  const auto* base = reinterpret_cast<const char*>(&item);
  const auto* end = reinterpret_cast<const char*>(&ref.Index);
  for (const char* p = reinterpret_cast<const char*>(&ref.Kind) + 1; p < end; ++p) {
    padding[p - base] = true;
  }
}

template <typename T>
std::vector<bool> ReferencePadding(const T& item) {
  std::vector<bool> padding(sizeof(T));
  if constexpr (requires { item.Ref1; }) {
    MarkPadding(padding, item, item.Ref1);
  }
  if constexpr (requires { item.Ref2; }) {
    MarkPadding(padding, item, item.Ref2);
  }
  if constexpr (requires { item.RefEntity; }) {
    MarkPadding(padding, item, item.RefEntity);
  }
  return padding;
}

// Checks made against the new item and its element copy: every byte those write must be the
// same, whatever the slot held before (bytes they leave as they were are padding).
template <typename T>
void ExpectMadeAsNewItemAndCopy(const T& made, const T& src, const char* where) {
  const Bytes overZeros = CopiedIntoNewItem(src, 0x00);
  const Bytes overOnes = CopiedIntoNewItem(src, 0xFF);
  const Bytes bytes = BytesOf(made);
  const std::vector<bool> padding = ReferencePadding(made);
  size_t written = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    if (overZeros[i] == overOnes[i] && !padding[i]) {
      ++written;
      ASSERT_EQ(bytes[i], overZeros[i]) << where << ", byte " << i << " of " << sizeof(T);
    }
  }
  // All but the padding is compared.
  EXPECT_GT(written, sizeof(T) * 9 / 10) << where;
}

template <typename T>
class CopyIntoNewSlotsTest : public ::testing::Test {};

using RecordKinds = ::testing::Types<MPoint, MCircle, MLine, MSLine, MBezier, MText, MViewPort,
                                     MDrew, MMeasure, MAngle>;
TYPED_TEST_SUITE(CopyIntoNewSlotsTest, RecordKinds);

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
