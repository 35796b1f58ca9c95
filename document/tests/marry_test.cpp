#include "document/marry.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "document/entities.h"
#include "platform/fixed_field.h"
#include "platform/memory_reuse.h"

namespace {

// Fills an array with 0, 10, 20, ... through Add.
void Fill(MARRY<int>& array, int n) {
  for (int i = 0; i < n; ++i) {
    array.Add(i * 10);
  }
}

TEST(MarryTest, NewArrayIsEmpty) {
  MARRY<int> array;
  EXPECT_EQ(array.Count, 0);
  EXPECT_EQ(array.Capacity, 0);
  EXPECT_EQ(array.Step, 5);
  EXPECT_EQ(array.Now, 0);
  EXPECT_EQ(array.Data, nullptr);
}

TEST(MarryTest, AddGrowsCapacityByStep) {
  MARRY<int> array;
  int capacities[] = {5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 15};
  for (int i = 0; i < 11; ++i) {
    array.Add(i);
    EXPECT_EQ(array.Capacity, capacities[i]) << "after add " << i + 1;
    EXPECT_EQ(array.Count, i + 1);
  }
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(array.Data[i], i);
  }
  EXPECT_EQ(array.Now, 0);
}

TEST(MarryTest, AddNewGivesANewItemInTheNextSlotAndGrowsByStep) {
  MARRY<MText> texts;
  for (int i = 0; i < 6; ++i) {
    MText& text = texts.AddNew();
    EXPECT_EQ(FieldText(text.Text), "") << "item " << i;
    EXPECT_EQ(FieldText(text.Name), "");
    CopyField(text.Text, "t" + std::to_string(i));
  }
  EXPECT_EQ(texts.Count, 6);
  EXPECT_EQ(texts.Capacity, 10);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(FieldText(texts.Data[i].Text), "t" + std::to_string(i));
  }
  // The slots GrowBy made are filled in order without moving the items.
  texts.GrowBy(20);
  const MText* data = texts.Data;
  for (int i = 0; i < 24; ++i) {
    CopyField(texts.AddNew().Text, "u");
  }
  EXPECT_EQ(texts.Data, data);
  EXPECT_EQ(texts.Count, 30);
  EXPECT_EQ(FieldText(texts.Data[5].Text), "t5");
  EXPECT_EQ(FieldText(texts.Data[29].Text), "u");
}

TEST(MarryTest, StepIsHonouredAndKept) {
  MARRY<int> array;
  array.Step = 3;
  array.Add(1);
  EXPECT_EQ(array.Capacity, 3);
  array.Clear();
  EXPECT_EQ(array.Step, 3);
  MARRY<int> source;
  Fill(source, 2);
  array.Assign(source);
  EXPECT_EQ(array.Step, 3);
}

TEST(MarryTest, GrowByAddsExactlyNSlots) {
  MARRY<int> array;
  Fill(array, 2);
  array.GrowBy(7);
  EXPECT_EQ(array.Capacity, 12);
  EXPECT_EQ(array.Count, 2);
  EXPECT_EQ(array.Data[1], 10);
  array.GrowBy(0);
  EXPECT_EQ(array.Capacity, 12);
}

TEST(MarryTest, ReserveKeepsTheItemsAndLetsThemGrowWithoutMoving) {
  MARRY<int> array;
  Fill(array, 3);
  array.Reserve(110);
  EXPECT_EQ(array.Count, 3);
  EXPECT_EQ(array.Capacity, 5);
  EXPECT_EQ(array.Data[2], 20);
  const int* storage = array.Data;
  Fill(array, 90);
  array.GrowBy(7);
  EXPECT_EQ(array.Data, storage);
  EXPECT_EQ(array.Count, 93);
  EXPECT_EQ(array.Capacity, 102);
  EXPECT_EQ(array.Data[92], 890);
  // Growing past the reserve moves the items as before.
  Fill(array, 20);
  EXPECT_EQ(array.Count, 113);
  EXPECT_EQ(array.Data[2], 20);
  EXPECT_EQ(array.Data[112], 190);
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Storage of mapped pages given back is kept: the next large array takes it, cut to its size,
// with its pages already there.
TEST(MarryTest, LargeStorageGivenBackIsTakenAgainWithItsPagesOnceFreedMemoryIsKept) {
  KeepFreedMemory();
  constexpr int kItems = 3 << 20;  // 24 MB of numbers
  const double* given = nullptr;
  long freshFaults = 0;
  {
    MARRY<double> first;
    const long before = MinorFaults();
    first.GrowBy(kItems);
    freshFaults = MinorFaults() - before;
    given = first.Data;
  }
  MARRY<double> second;
  const long before = MinorFaults();
  second.GrowBy(kItems / 3);
  const long keptFaults = MinorFaults() - before;
  EXPECT_EQ(second.Data, given);
  EXPECT_EQ(second.Data[kItems / 3 - 1], 0.0);
  EXPECT_GE(freshFaults, 12);
  EXPECT_LT(keptFaults, freshFaults / 4);
}

// The spare slot of an empty copy is promised, not allocated: copies of groups hold many empty
// arrays.
TEST(MarryTest, AssignFromEmptyKeepsOneSpareSlotWithoutStorage) {
  MARRY<int> source;
  MARRY<int> array;
  Fill(array, 7);
  array.Now = 4;
  array.Assign(source);
  EXPECT_EQ(array.Count, 0);
  EXPECT_EQ(array.Capacity, 1);
  EXPECT_EQ(array.Now, 0);
  EXPECT_EQ(array.Data, nullptr);
  const int capacities[] = {1, 6, 6, 6, 6, 6, 11};
  for (int i = 0; i < 7; ++i) {
    array.Add(i * 10);
    EXPECT_EQ(array.Capacity, capacities[i]) << "after add " << i + 1;
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(array.Data[i], i * 10);
  }
  MARRY<int> copy;
  copy.Assign(array);
  copy.Assign(source);
  copy.Append(array);
  EXPECT_EQ(copy.Count, 7);
  EXPECT_EQ(copy.Data[6], 60);
}

TEST(MarryTest, AssignCopiesItemsIntoOwnStorage) {
  MARRY<int> source;
  Fill(source, 4);
  MARRY<int> array;
  array.Assign(source);
  EXPECT_EQ(array.Count, 4);
  EXPECT_EQ(array.Capacity, 5);
  EXPECT_NE(array.Data, source.Data);
  source.Data[2] = 99;
  EXPECT_EQ(array.Data[2], 20);
}

// Assigning over an array with storage to spare leaves the same items as a fresh block: fields
// the element copy leaves alone hold their defaults, not the values of the items replaced.
TEST(MarryTest, AssignOverOldItemsGivesFreshItems) {
  MARRY<MPoint> points;
  for (int i = 0; i < 6; ++i) {
    MPoint point;
    point.Width = 7;
    points.Add(point);
    points.Data[i].Width = 7;
  }
  MARRY<MPoint> source;
  for (int i = 0; i < 5; ++i) {
    MPoint point;
    point.x = i;
    source.Add(point);
  }
  points.Now = 3;
  points.Assign(source);
  EXPECT_EQ(points.Count, 5);
  EXPECT_EQ(points.Capacity, 6);
  EXPECT_EQ(points.Now, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(points.Data[i].Width, 1) << i;
  }
  EXPECT_EQ(points.Data[4].x, 4);

  MARRY<MSpline> splines;
  MSpline spline;
  spline.Spline::Points.Add(LPoint(1, 1));
  splines.Add(spline);
  splines.Add(spline);
  MARRY<MSpline> one;
  one.Add(MSpline());
  splines.Assign(one);
  EXPECT_EQ(splines.Count, 1);
  EXPECT_EQ(splines.Data[0].Spline::Points.Count, 0);
  EXPECT_EQ(splines.Data[1].Spline::Points.Count, 0);
}

TEST(MarryTest, AppendGrowsByTheSourceCount) {
  MARRY<int> array;
  Fill(array, 2);
  array.GrowBy(5);  // Capacity 10
  ASSERT_EQ(array.Capacity, 10);
  array.Now = 1;
  MARRY<int> source;
  Fill(source, 3);
  array.Append(source);
  EXPECT_EQ(array.Capacity, 13);
  EXPECT_EQ(array.Count, 5);
  EXPECT_EQ(array.Now, 1);
  int expected[] = {0, 10, 0, 10, 20};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(array.Data[i], expected[i]);
  }
  // Copies go into the spare slots, then past them; the slots after the copies hold new items.
  MARRY<LPoint> points;
  points.Add(LPoint(-1, -1));
  points.GrowBy(3);  // Capacity 8
  MARRY<LPoint> more;
  for (int i = 0; i < 9; ++i) {
    more.Add(LPoint(i, 2 * i));
  }
  points.Append(more);
  ASSERT_EQ(points.Count, 10);
  ASSERT_EQ(points.Capacity, 17);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(points.Data[i + 1].x, i);
    EXPECT_EQ(points.Data[i + 1].y, 2 * i);
  }
  for (int i = 10; i < 17; ++i) {
    EXPECT_EQ(points.Data[i].x, 0) << i;
    EXPECT_EQ(points.Data[i].ObjType, kPointCode) << i;
    EXPECT_EQ(points.Data[i].No, -1) << i;
  }
}

// Growth moves small arrays by copying and large ones (megabytes) by remapping their pages; both
// leave each item as its element copy makes it: a text's width and line type, which its copy
// leaves, are back at their defaults.
TEST(MarryTest, GrowthRenewsItemsWhateverTheSizeOfTheArray) {
  for (int count : {3, 20000}) {
    MARRY<MText> texts;
    texts.GrowBy(count);
    for (int i = 0; i < count; ++i) {
      texts.Add(MText());
    }
    texts.Data[0].Width = 5;
    texts.Data[1].LineType = 2;
    CopyField(texts.Data[count - 1].Text, "last");
    texts.Add(MText());
    EXPECT_EQ(texts.Count, count + 1) << count;
    EXPECT_EQ(texts.Data[0].Width, 1) << count;
    EXPECT_EQ(texts.Data[1].LineType, 0) << count;
    EXPECT_STREQ(texts.Data[count - 1].Text, "last") << count;
    EXPECT_EQ(texts.Data[count].Height, 10.0) << count;
  }
}

TEST(MarryTest, AppendAndClearTakesTheStorageOfTheSourceWhenEmpty) {
  MARRY<int> source;
  Fill(source, 3);
  const int* items = source.Data;
  MARRY<int> array;
  array.Now = 2;
  array.AppendAndClear(source);
  EXPECT_EQ(array.Data, items);
  EXPECT_EQ(array.Count, 3);
  EXPECT_EQ(array.Capacity, 3);
  EXPECT_EQ(array.Now, 2);
  EXPECT_EQ(array.Data[2], 20);
  EXPECT_EQ(source.Data, nullptr);
  EXPECT_EQ(source.Count, 0);
  EXPECT_EQ(source.Capacity, 0);

  Fill(source, 2);
  array.AppendAndClear(source);  // copied after the items held
  EXPECT_EQ(array.Count, 5);
  EXPECT_EQ(array.Capacity, 5);
  EXPECT_EQ(array.Data[4], 10);
  EXPECT_EQ(source.Count, 0);
  EXPECT_EQ(source.Data, nullptr);
}

TEST(MarryTest, AppendOfEmptyArrayChangesNothing) {
  MARRY<int> array;
  Fill(array, 3);
  array.Now = 2;
  MARRY<int> empty;
  array.Append(empty);
  EXPECT_EQ(array.Count, 3);
  EXPECT_EQ(array.Capacity, 5);
  EXPECT_EQ(array.Now, 2);
}

TEST(MarryTest, AppendToItself) {
  MARRY<int> array;
  Fill(array, 3);
  array.Append(array);
  ASSERT_EQ(array.Count, 6);
  EXPECT_EQ(array.Data[3], 0);
  EXPECT_EQ(array.Data[5], 20);
}

// A part of another array appended: each item made as its element copy makes it (coordinates
// snapped), after the items held, and Capacity grown by the part's count.
TEST(MarryTest, AppendOfItemsCopiesAPartOfAnotherArray) {
  MARRY<LPoint> source;
  for (int i = 0; i < 6; ++i) {
    source.Add(LPoint(i, 2 * i));
  }
  source.Data[2].y = 1e-9;
  MARRY<LPoint> points;
  points.Add(LPoint(-1, -1));
  points.Append(source.Data + 1, 3);
  ASSERT_EQ(points.Count, 4);
  EXPECT_EQ(points.Capacity, 8);
  EXPECT_EQ(points.Data[0].x, -1);
  EXPECT_EQ(points.Data[1].x, 1);
  EXPECT_EQ(points.Data[1].y, 2);
  EXPECT_EQ(points.Data[2].x, 2);
  EXPECT_EQ(points.Data[2].y, 0);
  EXPECT_EQ(points.Data[3].x, 3);
  EXPECT_EQ(points.Data[3].y, 6);
  points.Append(source.Data, 0);
  EXPECT_EQ(points.Count, 4);
}

TEST(MarryTest, DeleteMovesLaterItemsDown) {
  MARRY<int> array;
  Fill(array, 4);
  EXPECT_EQ(array.Delete(1), 3);
  int expected[] = {0, 20, 30};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(array.Data[i], expected[i]);
  }
  EXPECT_EQ(array.Capacity, 5);
}

TEST(MarryTest, DeleteClampsTheCursorToTheNewCount) {
  struct Case {
    int count;
    int now;
    int index;
    int expectedNow;
  };
  Case cases[] = {
      {4, 4, 3, 3},  // cursor one past the end follows the count down
      {4, 3, 3, 3},  // cursor on the deleted last item may equal the new count
      {4, 2, 0, 2},  // a cursor below the new count stays
  };
  for (const Case& c : cases) {
    MARRY<int> array;
    Fill(array, c.count);
    array.Now = c.now;
    array.Delete(c.index);
    EXPECT_EQ(array.Now, c.expectedNow) << "now " << c.now << " index " << c.index;
  }
}

TEST(MarryTest, DeleteOfTheOnlyItemReturnsZero) {
  MARRY<int> array;
  Fill(array, 1);
  EXPECT_EQ(array.Delete(0), 0);
  EXPECT_EQ(array.Count, 0);
}

TEST(MarryTest, DeleteOutsideTheItemsChangesNothing) {
  MARRY<int> array;
  Fill(array, 3);
  EXPECT_EQ(array.Delete(3), 3);
  EXPECT_EQ(array.Delete(-1), 3);
  EXPECT_EQ(array.Data[2], 20);
}

TEST(MarryTest, ClearReleasesAndKeepsStep) {
  MARRY<int> array;
  Fill(array, 6);
  array.Step = 8;
  array.Now = 3;
  array.Clear();
  EXPECT_EQ(array.Count, 0);
  EXPECT_EQ(array.Capacity, 0);
  EXPECT_EQ(array.Now, 0);
  EXPECT_EQ(array.Data, nullptr);
  EXPECT_EQ(array.Step, 8);
}

TEST(MarryTest, AddOfOwnItemWhileGrowing) {
  MARRY<MText> texts;
  MText text;
  CopyField(text.Text, "first");
  for (int i = 0; i < 5; ++i) {
    texts.Add(text);
  }
  ASSERT_EQ(texts.Count, texts.Capacity);
  CopyField(texts.Data[4].Text, "last");
  texts.Add(texts.Data[4]);
  ASSERT_EQ(texts.Count, 6);
  EXPECT_STREQ(texts.Data[5].Text, "last");
}

TEST(MarryTest, StampChangesOnlyWhenItemsAreRemovedOrReplaced) {
  MARRY<int> array;
  Fill(array, 3);
  uint64_t stamp = array.Stamp();
  array.Add(1);
  array.Grow();
  array.GrowBy(20);
  MARRY<int> other;
  Fill(other, 2);
  array.Append(other);
  EXPECT_EQ(array.Stamp(), stamp);
  array.Delete(0);
  EXPECT_NE(array.Stamp(), stamp);
  stamp = array.Stamp();
  array.Assign(other);
  EXPECT_NE(array.Stamp(), stamp);
  stamp = array.Stamp();
  array.Clear();
  EXPECT_NE(array.Stamp(), stamp);
  EXPECT_NE(MARRY<int>().Stamp(), MARRY<int>().Stamp());
}

// Copies of points go through the element copy, which snaps coordinates below 1e-8 to 0.
TEST(MarryTest, PointCopiesSnapCoordinates) {
  LPoint tiny;
  CopyField(tiny.Name, "p");
  tiny.No = 4;
  tiny.x = 5e-9;
  tiny.y = -1e-8;
  tiny.z = 1e-8;
  MARRY<LPoint> points;
  points.Add(tiny);
  EXPECT_EQ(points.Data[0].x, 0.0);
  EXPECT_EQ(points.Data[0].y, -1e-8);
  EXPECT_EQ(points.Data[0].z, 1e-8);
  EXPECT_STREQ(points.Data[0].Name, "p");
  EXPECT_EQ(points.Data[0].No, 4);

  // Items changed in place are snapped again when Grow moves them, and by Assign and Append.
  for (int i = 1; i < 5; ++i) {
    points.Add(tiny);
  }
  points.Data[0].x = 5e-9;
  points.Add(tiny);
  EXPECT_EQ(points.Data[0].x, 0.0);
  points.Data[1].x = 5e-9;
  MARRY<LPoint> copy;
  copy.Assign(points);
  EXPECT_EQ(copy.Data[1].x, 0.0);
  MARRY<LPoint> appended;
  appended.Append(points);
  EXPECT_EQ(appended.Data[1].x, 0.0);

  // Delete moves the later points down through the element copy.
  points.Data[3].x = 5e-9;
  points.Delete(2);
  EXPECT_EQ(points.Data[2].x, 0.0);
}

// AddMoves tells beforehand whether Add moves the items to new storage, whatever the step and
// however the room was made.
TEST(MarryTest, AddMovesForetellsWhetherAddMovesTheItems) {
  MARRY<int> empty;
  for (int step : {1, 5, 7}) {
    MARRY<int> array;
    array.Step = step;
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 100; ++i) {
        const bool moves = array.AddMoves();
        const int* before = array.Data;
        array.Add(i);
        ASSERT_EQ(moves, array.Data != before) << "step " << step << ", item " << array.Count;
      }
      // Room made beforehand, then an array assigned from an empty one: room without storage.
      array.GrowBy(10);
      EXPECT_FALSE(array.AddMoves());
      array.Assign(empty);
      EXPECT_TRUE(array.AddMoves());
    }
  }
}

// A replica is its source as it is, where a copy makes each item again through the element copy;
// its stamp changes only when it held items.
TEST(MarryTest, ReplicaKeepsItemsCountsAndCursorAsTheyAre) {
  LPoint tiny;
  tiny.x = 5e-9;
  MARRY<LPoint> source;
  source.Step = 3;
  source.Add(tiny);
  source.Add(tiny);
  source.GrowBy(4);
  source.Data[0].x = 5e-9;
  source.Data[1].y = -5e-9;
  source.Now = 1;
  MARRY<LPoint> replica;
  const uint64_t emptyStamp = replica.Stamp();
  replica.Replicate(source);
  EXPECT_EQ(replica.Stamp(), emptyStamp);
  EXPECT_NE(replica.Stamp(), source.Stamp());
  ASSERT_EQ(replica.Count, 2);
  EXPECT_EQ(replica.Capacity, source.Capacity);
  EXPECT_EQ(replica.Now, 1);
  EXPECT_EQ(replica.Step, 3);
  EXPECT_NE(replica.Data, source.Data);
  EXPECT_EQ(replica.Data[0].x, 5e-9);
  EXPECT_EQ(replica.Data[1].y, -5e-9);
  // As many adds fit without moving the items as into the source.
  for (int i = source.Count; i < source.Capacity; ++i) {
    EXPECT_FALSE(replica.AddMoves());
    replica.Add(tiny);
  }
  EXPECT_TRUE(replica.AddMoves());

  const uint64_t heldStamp = replica.Stamp();
  replica.Replicate(source);
  EXPECT_NE(replica.Stamp(), heldStamp);
  MARRY<LPoint> none;
  replica.Replicate(none);
  EXPECT_EQ(replica.Count, 0);
  EXPECT_EQ(replica.Data, nullptr);
}

TEST(MarryTest, ManyAppendsKeepEveryItem) {
  MARRY<int> array;
  for (int i = 0; i < 10000; ++i) {
    array.Add(i);
  }
  EXPECT_EQ(array.Count, 10000);
  EXPECT_EQ(array.Capacity, 10000);
  for (int i = 0; i < 10000; ++i) {
    ASSERT_EQ(array.Data[i], i);
  }
}

}  // namespace
