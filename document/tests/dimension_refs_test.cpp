/*
 * Tests how a group links the references of its dimension records (measures, drews and angles) to
 * points, lines and circles by name. A refreshing addition such as AddPoint relinks the stored
 * records, so the tests add entities in different orders and check where FollowPoint, FollowLine,
 * FollowCircle and FollowRef lead afterwards. RefreshMeasure, RefreshDrew and RefreshAngle also
 * run on loose records as a reference. Other tests cover NoRefresh, direct array changes that skip
 * refreshing, stale references after a deletion, and a random run checking that refreshes after
 * additions equal refreshing each record on its own.
 */
#include "document/dimension_refs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "document/document.h"
#include "platform/fixed_field.h"
#include "test_records.h"

namespace {

// Equal only when kind, index and stamp all match, so a reference to the same slot under another
// stamp counts as different.
bool SameRef(const EntityRef& a, const EntityRef& b) {
  return a.Kind == b.Kind && a.Index == b.Index && a.Stamp == b.Stamp;
}

// A group with points p0..p(n-1) at (i, 0).
void AddPoints(MGroup& group, int n) {
  // Names run p0, p1, ...; point i lies at x = i, which later tests read back through a reference.
  for (int i = 0; i < n; ++i) {
    MPoint point = MakePoint(("p" + std::to_string(i)).c_str(), i, 0);
    group.AddPoint(point);
  }
}

TEST(DimensionRefsTest, AddingAPointReLinksMeasuresToTheMovedStorage) {
  MGroup group;
  AddPoints(group, 5);
  // The array is full, so the twenty additions below must go beyond the storage that existed when
  // the measure was linked.
  ASSERT_EQ(group.Points.Count, group.Points.Capacity);
  MMeasure measure = MakeMeasure(0, "p1", "p4");
  group.AddMeasure(measure);
  for (int i = 0; i < 20; ++i) {
    MPoint more = MakePoint("", 0, 0);
    group.AddPoint(more);
  }
  const MMeasure& stored = group.Measures.Data[0];
  // The references must lead to the current addresses of p1 and p4, not to the storage they were
  // linked in.
  EXPECT_EQ(FollowPoint(group, stored.Ref1), &group.Points.Data[1]);
  EXPECT_EQ(FollowPoint(group, stored.Ref2), &group.Points.Data[4]);
  EXPECT_EQ(FollowPoint(group, stored.Ref2)->x, 4);
}

TEST(DimensionRefsTest, RecordsWaitingForANameAreLinkedWhenItArrives) {
  MGroup group;
  MMeasure measure = MakeMeasure(0, "a", "b");
  group.AddMeasure(measure);
  MAngle angle;
  CopyField(angle.RefName1, "l1");
  CopyField(angle.RefName2, "l2");
  group.AddAngle(angle);
  // No point named a exists yet, so the measure waits with an empty reference.
  EXPECT_EQ(group.Measures.Data[0].Ref1.Kind, RefKind::None);

  MPoint a = MakePoint("a", 1, 0);
  group.AddPoint(a);
  EXPECT_NE(FollowPoint(group, group.Measures.Data[0].Ref1), nullptr);
  // Only a has arrived; Ref2 keeps waiting for b.
  EXPECT_EQ(FollowPoint(group, group.Measures.Data[0].Ref2), nullptr);
  MPoint b = MakePoint("b", 2, 0);
  group.AddPoint(b);
  EXPECT_EQ(FollowPoint(group, group.Measures.Data[0].Ref2)->x, 2);

  MLine l2 = MakeLine("l2", 0, 0, 1, 1);
  group.AddLine(l2);
  // Angles link only lines; l1 was never added.
  EXPECT_EQ(FollowLine(group, group.Angles.Data[0].Ref1), nullptr);
  EXPECT_EQ(FollowLine(group, group.Angles.Data[0].Ref2), &group.Lines.Data[0]);
}

TEST(DimensionRefsTest, NoRefreshLeavesReferencesUntilTheNextRefreshingAdd) {
  MGroup group;
  MMeasure measure = MakeMeasure(0, "a", "b");
  group.AddMeasure(measure);
  // With NoRefresh set, AddPoint stores the point but relinks nothing.
  group.NoRefresh = 1;
  MPoint a = MakePoint("a", 1, 0);
  group.AddPoint(a);
  EXPECT_EQ(group.Measures.Data[0].Ref1.Kind, RefKind::None);
  group.NoRefresh = 0;
  MPoint c = MakePoint("c", 3, 0);
  group.AddPoint(c);
  // Point c is not one the measure names, yet its refreshing addition also links a, which sits at
  // index 0.
  EXPECT_EQ(FollowPoint(group, group.Measures.Data[0].Ref1), &group.Points.Data[0]);
}

TEST(DimensionRefsTest, MeasureOfALineFollowsItsEnds) {
  MGroup group;
  MLine line = MakeLine("line0", 0, 0, 10, 0);
  group.AddLine(line);
  // Kind 1 measures a line: the refresh replaces RefName2 with the line's own name and points Ref1
  // and Ref2 at the line's ends.
  MMeasure measure = MakeMeasure(1, "line0", "stale");
  group.AddMeasure(measure);
  MMeasure& stored = group.Measures.Data[0];
  EXPECT_STREQ(stored.RefName2, "line0");
  EXPECT_EQ(FollowLine(group, stored.RefEntity), &group.Lines.Data[0]);
  EXPECT_EQ(FollowPoint(group, stored.Ref1), &group.Lines.Data[0].Ps);
  EXPECT_EQ(FollowPoint(group, stored.Ref2), &group.Lines.Data[0].Pe);
  group.Lines.Data[0].Pe.x = 12;
  // Ref2 leads into the stored line, so editing its end shows through the reference.
  EXPECT_EQ(FollowPoint(group, stored.Ref2)->x, 12);
  EXPECT_EQ(FollowRef(group, stored.RefEntity)->ObjType, 1002);
}

TEST(DimensionRefsTest, CircleMeasureAndDrews) {
  MGroup group;
  MCircle circle = MakeCircle("c1", 5, 5, 2);
  group.AddCircle(circle);
  MMeasure measure = MakeMeasure(2, "c1", "");
  // Kind 2 measures a circle; RefName2 is filled from the circle even though it was given empty.
  group.AddMeasure(measure);
  EXPECT_EQ(FollowCircle(group, group.Measures.Data[0].Ref1), &group.Circles.Data[0]);
  EXPECT_STREQ(group.Measures.Data[0].RefName2, "c1");

  MDrew drew;
  CopyField(drew.RefName1, "c1");
  group.AddDrew(drew);
  EXPECT_EQ(FollowRef(group, group.Drews.Data[0].Ref1)->ObjType, 1001);
}

// Possible only in a group filled without the naming rules.
TEST(DimensionRefsTest, DrewPrefersACircleOverAPointOfTheSameName) {
  MGroup group;
  group.Points.Add(MakePoint("x", 1, 1));
  MDrew drew;
  CopyField(drew.RefName1, "x");
  group.AddDrew(drew);
  MPoint first = MakePoint("z", 0, 0);
  group.AddPoint(first);
  // Only the point named x exists at this refresh.
  EXPECT_EQ(group.Drews.Data[0].Ref1.Kind, RefKind::Point);
  group.Circles.Add(MakeCircle("x", 0, 0, 1));
  MPoint other = MakePoint("y", 0, 0);
  group.AddPoint(other);
  // Once a circle named x exists, the next refresh moves the drew to it.
  EXPECT_EQ(FollowCircle(group, group.Drews.Data[0].Ref1), &group.Circles.Data[0]);
}

TEST(DimensionRefsTest, NameOfAnotherKindResolvesNothing) {
  MGroup group;
  MCircle circle = MakeCircle("c", 0, 0, 1);
  group.AddCircle(circle);
  MPoint p = MakePoint("p", 0, 0);
  group.AddPoint(p);
  MMeasure measure = MakeMeasure(0, "c", "p");
  // A kind 0 measure links points only, so the circle name c gives nothing while p resolves.
  RefreshMeasure(group, measure);
  EXPECT_EQ(measure.Ref1.Kind, RefKind::None);
  EXPECT_EQ(FollowPoint(group, measure.Ref2), &group.Points.Data[0]);
  MAngle angle;
  CopyField(angle.RefName1, "p");
  RefreshAngle(group, angle);
  EXPECT_EQ(angle.Ref1.Kind, RefKind::None);
  MMeasure ofLine = MakeMeasure(1, "missing", "keep");
  // A line reference with the current stamp but no line of the name: the refresh clears it and
  // RefEntity, and leaves RefName2 alone.
  ofLine.Ref1 = EntityRef{RefKind::LineStart, 0, group.Lines.Stamp()};
  RefreshMeasure(group, ofLine);
  EXPECT_EQ(ofLine.Ref1.Kind, RefKind::None);
  EXPECT_EQ(ofLine.RefEntity.Kind, RefKind::None);
  EXPECT_STREQ(ofLine.RefName2, "keep");
}

TEST(DimensionRefsTest, DrewWhoseEntityIsGoneBecomesUnresolved) {
  MGroup group;
  MPoint p = MakePoint("p", 0, 0);
  group.AddPoint(p);
  MDrew drew;
  CopyField(drew.RefName1, "p");
  RefreshDrew(group, drew);
  ASSERT_EQ(drew.Ref1.Kind, RefKind::Point);
  CopyField(drew.RefName1, "q");
  // After the name changes to one nothing carries, the old point link is dropped rather than kept.
  RefreshDrew(group, drew);
  EXPECT_EQ(drew.Ref1.Kind, RefKind::None);
}

TEST(DimensionRefsTest, KindThreeKeepsPointingAtItsOwnFoot) {
  MGroup group;
  MPoint p = MakePoint("pt1", 3, 4);
  group.AddPoint(p);
  MLine line = MakeLine("ln2", 0, 0, 10, 0);
  group.AddLine(line);
  // Kind 3: Ref2 refers to the measure's own FootPoint, RefEntity to the line.
  MMeasure measure = MakeMeasure(3, "pt1", "ln2");
  measure.FootPoint.x = 3;
  group.AddMeasure(measure);
  MPoint more = MakePoint("", 0, 0);
  group.AddPoint(more);
  const MMeasure& stored = group.Measures.Data[0];
  // The foot is reached only when the caller passes the record's FootPoint; without it the
  // reference follows nothing.
  EXPECT_EQ(FollowPoint(group, stored.Ref2, &stored.FootPoint), &stored.FootPoint);
  EXPECT_EQ(FollowPoint(group, stored.Ref2), nullptr);
  EXPECT_EQ(FollowLine(group, stored.RefEntity), &group.Lines.Data[0]);
  EXPECT_EQ(FollowRef(group, stored.Ref2, &stored.FootPoint)->ObjType, 1000);
}

TEST(DimensionRefsTest, ARemovedEntityNeverLeavesAReferenceOnItsNeighbour) {
  MGroup group;
  AddPoints(group, 3);
  MMeasure measure = MakeMeasure(0, "p1", "p2");
  group.AddMeasure(measure);
  group.Points.Delete(1);  // not through the document: nothing is refreshed
  const MMeasure& stored = group.Measures.Data[0];
  // Index 1 now holds p2, yet neither reference leads anywhere until a refresh.
  EXPECT_EQ(FollowPoint(group, stored.Ref1), nullptr);
  EXPECT_EQ(FollowPoint(group, stored.Ref2), nullptr);
  group.RefreshMeasures();
  EXPECT_EQ(FollowPoint(group, stored.Ref1), nullptr);
  // The full refresh finds p2 at its new index; p1 is gone, so Ref1 stays empty.
  EXPECT_EQ(FollowPoint(group, stored.Ref2), &group.Points.Data[1]);
}

TEST(DimensionRefsTest, DeletingADocumentPointReLinksAndMarksModified) {
  TCal doc;
  for (int i = 0; i < 3; ++i) {
    MPoint point = MakePoint("", i, 0);
    doc.RegisterPoint(point);
  }
  // The names point1 and point2 are those the document gave the unnamed points on registering
  // them.
  MMeasure measure = MakeMeasure(0, "point1", "point2");
  doc.AddMeasure(measure);
  MDrew drew;
  CopyField(drew.RefName1, "point2");
  doc.AddDrew(drew);
  doc.Modified = 0;
  // Here 2 is the number of points left; deleting through the document relinks and sets Modified.
  EXPECT_EQ(doc.DeletePoint(1), 2);
  EXPECT_EQ(doc.Modified, 1);
  EXPECT_EQ(FollowPoint(doc, doc.Measures.Data[0].Ref1), nullptr);
  EXPECT_EQ(FollowPoint(doc, doc.Measures.Data[0].Ref2), &doc.Points.Data[1]);
  EXPECT_EQ(FollowPoint(doc, doc.Drews.Data[0].Ref1), &doc.Points.Data[1]);
  // An index past the end changes nothing and the result is still 2.
  EXPECT_EQ(doc.DeletePoint(5), 2);
}

TEST(DimensionRefsTest, RefreshMovesTheCursorsOfTheDimensionArrays) {
  MGroup group;
  for (int i = 0; i < 3; ++i) {
    MMeasure measure = MakeMeasure(0, "a", "b");
    group.AddMeasure(measure);
  }
  group.Measures.Now = 0;
  group.RefreshMeasures();
  // The refresh leaves the cursor on the last of the three records.
  EXPECT_EQ(group.Measures.Now, 2);
  FindRef(group, RefKind::Point, "a");
  MPoint b = MakePoint("b", 0, 0);
  group.Measures.Now = 0;
  group.AddPoint(b);
  // A refreshing addition moves the cursor the same way.
  EXPECT_EQ(group.Measures.Now, 2);
}

// The refresh after an addition only revisits the records an addition can change; its result
// must equal a full refresh after any sequence of additions and removals.
TEST(DimensionRefsTest, IncrementalRefreshMatchesAFullRefresh) {
  // Fixed seed, so a failing step can be replayed.
  std::mt19937 random(12345);
  auto pick = [&](int n) { return static_cast<int>(random() % n); };
  // Only twelve names, so names repeat and collide across kinds often.
  auto name = [&] { return "n" + std::to_string(pick(12)); };
  MGroup group;
  for (int step = 0; step < 800; ++step) {
    int action = pick(9);
    switch (action) {
      case 0: {
        group.Points.Add(MakePoint(name().c_str(), pick(10), 0));  // no naming rules
        MPoint point = MakePoint("", 0, 0);
        group.AddPoint(point);
        break;
      }
      case 1: {
        MPoint point = MakePoint(name().c_str(), pick(10), pick(10));
        group.AddPoint(point);
        break;
      }
      case 2: {
        if (pick(2) == 0) {
          group.Circles.Add(MakeCircle(name().c_str(), 0, 0, 1));  // may share a point's name
        }
        MCircle circle = MakeCircle(name().c_str(), 0, 0, 1 + pick(3));
        group.AddCircle(circle);
        break;
      }
      case 3: {
        MLine line = MakeLine(name().c_str(), 0, 0, 1 + pick(5), 1);
        group.AddLine(line);
        break;
      }
      case 4: {
        MMeasure measure = MakeMeasure(pick(5), name().c_str(), name().c_str());
        if (pick(2) == 0) {
          group.AddMeasure(measure);
        } else {
          group.Measures.Add(measure);  // stored as read, waiting for the next refresh
        }
        break;
      }
      case 5: {
        MDrew drew;
        CopyField(drew.RefName1, name());
        group.AddDrew(drew);
        break;
      }
      case 6: {
        MAngle angle;
        CopyField(angle.RefName1, name());
        CopyField(angle.RefName2, name());
        group.AddAngle(angle);
        break;
      }
      case 7:
        if (group.Points.Count > 0 && pick(3) == 0) {
          group.Points.Delete(pick(group.Points.Count));
        }
        break;
      default: {
        MSLine sline;
        group.AddSLine(sline);
        break;
      }
    }
    // Actions 4 to 7 can leave records unlinked (direct Add, Delete, or records added before their
    // entities), so the group is only compared after actions that refresh.
    bool refreshed = action <= 3 || action == 8;
    if (!refreshed) {
      continue;
    }
    // Each record compared with a copy of it refreshed on its own.
    for (int i = 0; i < group.Measures.Count; ++i) {
      const MMeasure& stored = group.Measures.Data[i];
      // The copy, refreshed on its own against the current group, stands for what a full refresh
      // gives.
      MMeasure fresh(stored);
      RefreshMeasure(group, fresh);
      ASSERT_TRUE(SameRef(stored.Ref1, fresh.Ref1)) << "step " << step << " measure " << i;
      ASSERT_TRUE(SameRef(stored.Ref2, fresh.Ref2)) << "step " << step << " measure " << i;
      ASSERT_TRUE(SameRef(stored.RefEntity, fresh.RefEntity)) << "step " << step;
      ASSERT_STREQ(stored.RefName2, fresh.RefName2);
    }
    for (int i = 0; i < group.Drews.Count; ++i) {
      MDrew fresh(group.Drews.Data[i]);
      RefreshDrew(group, fresh);
      ASSERT_TRUE(SameRef(group.Drews.Data[i].Ref1, fresh.Ref1)) << "step " << step;
    }
    for (int i = 0; i < group.Angles.Count; ++i) {
      MAngle fresh(group.Angles.Data[i]);
      RefreshAngle(group, fresh);
      ASSERT_TRUE(SameRef(group.Angles.Data[i].Ref1, fresh.Ref1)) << "step " << step;
      ASSERT_TRUE(SameRef(group.Angles.Data[i].Ref2, fresh.Ref2)) << "step " << step;
    }
  }
  // Makes sure the run built enough records for the comparisons to mean something.
  EXPECT_GT(group.Measures.Count, 20);
  EXPECT_GT(group.Drews.Count, 20);
}

}  // namespace
