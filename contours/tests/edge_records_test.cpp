/*
 * Checks the record types of contours: how lists are assigned and grown, how a root's First and
 * Last survive Reset, Append and copying, how reversed entities are matched, the defaults of a
 * crossing record, and that a pocket pass with filled lists and no drawing can be destroyed.
 */
#include "contours/edge_records.h"

#include <gtest/gtest.h>

#include "drawing_fixtures.h"

TEST(EdgeRecords, AssignFromEmptyListLeavesOneSlot) {
  MARRY<IEdgeIndex> source;
  MARRY<IEdgeIndex> target;
  target.Add(IEdgeIndex{1, 2, 0});
  // Assigning an empty list empties the target but leaves a capacity of one, so only Count tells
  // whether a list is empty.
  target.Assign(source);
  EXPECT_EQ(target.Count, 0);
  EXPECT_EQ(target.Capacity, 1);
}

TEST(EdgeRecords, AppendGrowsByFiveSlots) {
  IEdgeRoot root;
  // Capacity grows in steps of five: the first Append reserves five slots, and the sixth Append
  // needs five more, giving 10.
  const int capacities[] = {5, 5, 5, 5, 5, 10};
  for (int i = 0; i < 6; ++i) {
    root.Append(Pt(i, 0), IEdgeIndex{1, i, 0});
    EXPECT_EQ(root.Entities.Capacity, capacities[i]);
    EXPECT_EQ(root.Points.Capacity, capacities[i]);
  }
  EXPECT_EQ(root.Entities.Count, 6);
  // Appending clears Empty; First follows the first entity appended and Last follows the latest
  // one.
  EXPECT_EQ(root.Empty, 0);
  EXPECT_EQ(root.First.Index, 0);
  EXPECT_EQ(root.Last.Index, 5);
}

TEST(EdgeRecords, ResetKeepsFirstAndLast) {
  IEdgeRoot root;
  root.Append(Pt(0, 0), IEdgeIndex{1, 3, 0});
  root.Append(Pt(1, 0), IEdgeIndex{2, 4, 1});
  root.Closed = 1;
  // Reset clears the lists, their capacity and Closed, and sets Empty, but it keeps First and
  // Last; the next Append sets First again, here to 9.
  root.Reset();
  EXPECT_EQ(root.Empty, 1);
  EXPECT_EQ(root.Closed, 0);
  EXPECT_EQ(root.Entities.Count, 0);
  EXPECT_EQ(root.Points.Capacity, 0);
  EXPECT_EQ(root.First.Index, 3);
  EXPECT_EQ(root.Last.Index, 4);
  root.Append(Pt(5, 5), IEdgeIndex{1, 9, 0});
  EXPECT_EQ(root.First.Index, 9);
}

TEST(EdgeRecords, CopyCarriesFirstAndLastAsTheyAre) {
  IEdgeRoot root;
  // The copy is expected to hold 0.0 for this x of 1e-9, while the name comes through unchanged.
  root.Append(Pt(0.000000001, 2, "a"), IEdgeIndex{1, 0, 0});
  root.Append(Pt(3, 4), IEdgeIndex{2, 1, 1});
  root.First = IEdgeIndex{2, 7, 1};
  root.Closed = 1;
  IEdgeRoot copy;
  copy.Append(Pt(9, 9), IEdgeIndex{1, 5, 0});
  copy = root;
  EXPECT_EQ(copy.Entities.Count, 2);
  // The copy gets a capacity of 3 for 2 points, not the 5 that Append gave the source; this
  // matches the capacity of 1 for an empty list.
  EXPECT_EQ(copy.Points.Capacity, 3);
  EXPECT_EQ(copy.Points.Data[0].x, 0.0);
  EXPECT_STREQ(copy.Points.Data[0].Name, "a");
  // First was set by hand to 7 and is carried over as it is, not worked out again from the
  // entities.
  EXPECT_EQ(copy.First.Index, 7);
  EXPECT_EQ(copy.Last.Index, 1);
  EXPECT_EQ(copy.Closed, 1);
  EXPECT_EQ(copy.Empty, 0);
}

TEST(EdgeRecords, IsReversedEntity) {
  struct Case {
    IEdgeIndex a, b;
    bool expected;
  } cases[] = {
      {{1, 3, 0}, {1, 3, 1}, true},  {{2, 3, 1}, {2, 3, 0}, true},  {{1, 3, 0}, {1, 3, 0}, false},
      {{1, 3, 0}, {2, 3, 1}, false}, {{1, 3, 0}, {1, 4, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsReversedEntity(c.a, c.b), c.expected) << c.a.Kind << c.a.Index << c.b.Kind;
  }
}

TEST(EdgeRecords, CrossingRecordDefaults) {
  IEdgeIndexPoint record;
  EXPECT_EQ(record.IndexA, -1);
  EXPECT_EQ(record.IndexB, -1);
  EXPECT_EQ(record.Point.ObjType, 1000);
  EXPECT_EQ(record.Point.No, -1);
  EXPECT_EQ(record.Point.x, 0.0);
}

TEST(EdgeRecords, TrimRootsAssignReplacesAllLoops) {
  TrimRoots source;
  for (int i = 0; i < 3; ++i) {
    TrimLines loop = PolygonLoop({{0, 0}, {10.0 + i, 0}, {0, 10}});
    loop.Mark = static_cast<uint8_t>(i);
    loop.Failed = static_cast<uint8_t>(i % 2);
    source.Loops.Add(loop);
  }
  TrimRoots target;
  for (int i = 0; i < 5; ++i) {
    target.Loops.Add(PolygonLoop({{1, 1}, {2, 2}}));
  }
  // Assign returns the number of loops copied, 3, and drops all five loops the target held before.
  EXPECT_EQ(target.Assign(source), 3);
  ASSERT_EQ(target.Loops.Count, 3);
  for (int i = 0; i < 3; ++i) {
    const TrimLines& loop = target.Loops.Data[i];
    ASSERT_EQ(loop.Lines.Count, 3);
    EXPECT_EQ(loop.Lines.Data[0].End.x, 10.0 + i);
    EXPECT_EQ(loop.Mark, i);
    EXPECT_EQ(loop.Failed, i % 2);
  }
}

TEST(EdgeRecords, PocketPassWithoutDrawingReleasesItsLists) {
  auto pass = std::make_unique<TPocketPass>();
  pass->Crossings.Records.Add(IEdgeIndexPoint{});
  pass->Loops.Loops.Add(PolygonLoop({{0, 0}, {1, 0}, {0, 1}}));
  TrimRoots group;
  group.Loops.Add(PolygonLoop({{0, 0}, {1, 0}, {0, 1}}));
  pass->Blocks.Groups.Add(group);
  pass->Blocks.Numbers.Add(4);
  // No drawing is attached here, so destroying the pass must release its crossings, loops and
  // groups without one.
  EXPECT_EQ(pass->Cal, nullptr);
  pass.reset();
}
