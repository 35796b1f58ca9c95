#include "document/group.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "test_records.h"

namespace {

TEST(GroupTest, Defaults) {
  MGroup group;
  EXPECT_EQ(group.ObjType, 1004);
  EXPECT_EQ(group.No, -1);
  EXPECT_EQ(group.Scale, 1.0);
  EXPECT_EQ(group.Extra.x, 1.0);
  EXPECT_EQ(group.Extra.z, 1.0);
  EXPECT_EQ(group.Offset.y, 0);
  EXPECT_EQ(group.NameCounter, 0);
  EXPECT_EQ(group.Points.Step, 5);
  EXPECT_EQ(group.ViewPorts.Count, 0);
}

TEST(GroupTest, UnnamedPointsTakeCounterNames) {
  MGroup group;
  MPoint point = MakePoint("", 1, 2);
  group.AddPoint(point);
  EXPECT_STREQ(point.Name, "Point0");
  EXPECT_EQ(group.NameCounter, 1);
  MPoint second = MakePoint("", 3, 4);
  group.AddPoint(second);
  EXPECT_STREQ(second.Name, "Point1");
  ASSERT_EQ(group.Points.Count, 2);
  EXPECT_STREQ(group.Points.Data[1].Name, "Point1");
  EXPECT_EQ(group.Points.Data[1].No, -1);  // the add family numbers nothing
  EXPECT_EQ(group.Modified, 0);
}

TEST(GroupTest, TakenNamesAreReplacedFreeOnesKept) {
  MGroup group;
  MCircle circle = MakeCircle("A", 0, 0, 1);
  group.AddCircle(circle);
  MPoint named = MakePoint("A", 1, 1);
  group.AddPoint(named);
  EXPECT_STREQ(named.Name, "Point0");
  MPoint free = MakePoint("pt7", 2, 2);
  group.AddPoint(free);
  EXPECT_STREQ(free.Name, "pt7");
  EXPECT_EQ(group.NameCounter, 1);
  MPoint otherCase = MakePoint("a", 2, 2);
  group.AddPoint(otherCase);
  EXPECT_STREQ(otherCase.Name, "a");
}

TEST(GroupTest, CounterSkipsNamesFoundTaken) {
  MGroup group;
  MText text;
  CopyField(text.Name, "Line0");
  group.AddText(text);
  MLine line;
  group.AddLine(line);
  EXPECT_STREQ(line.Name, "Line1");
  EXPECT_EQ(group.NameCounter, 2);
}

TEST(GroupTest, PatternsOfEveryKind) {
  MGroup group;
  MSLine sline;
  group.AddSLine(sline);
  MText text;
  group.AddText(text);
  MSpline spline;
  group.AddSpline(spline);
  MBezier curve;
  group.AddBezier(curve);
  MGroup member;
  group.AddGroup(member);
  MMeasure measure;
  group.AddMeasure(measure);
  MAngle angle;
  group.AddAngle(angle);
  MViewPort viewport;
  group.AddViewPort(viewport);
  EXPECT_STREQ(sline.Name, "SLine0");
  EXPECT_STREQ(text.Name, "Text1");
  EXPECT_STREQ(spline.Name, "Splin2");
  EXPECT_STREQ(curve.Name, "Bezier3");
  EXPECT_STREQ(member.Name, "Group4");
  EXPECT_STREQ(group.Measures.Data[0].Name, "Measure5");
  EXPECT_STREQ(group.Angles.Data[0].Name, "MAngle6");
  EXPECT_STREQ(group.ViewPorts.Data[0].Name, "MViewPort7");
  EXPECT_EQ(measure.Name[0], 0);
  EXPECT_EQ(viewport.Name[0], 0);
}

TEST(GroupTest, DrewIsRenamedAsACopy) {
  MGroup group;
  MPoint taken = MakePoint("Drew1", 0, 0);
  group.AddPoint(taken);
  group.NameCounter = 1;
  MDrew drew;
  group.AddDrew(drew);
  EXPECT_EQ(drew.Name[0], 0);
  ASSERT_EQ(group.Drews.Count, 1);
  EXPECT_STREQ(group.Drews.Data[0].Name, "Drew2");
  EXPECT_EQ(group.NameCounter, 3);
}

TEST(GroupTest, WhenNoneOfTwentyThousandNamesIsFreeNothingIsStored) {
  MGroup group;
  for (const char* pattern : {"Point%d", "Text%d", "Drew%d"}) {
    for (int i = 0; i < 20000; ++i) {
      MPoint point = MakePoint(FormatText(pattern, i).c_str(), i, 0);
      ASSERT_TRUE(group.AddPoint(point));
    }
  }
  ASSERT_EQ(group.NameCounter, 0);
  MPoint unnamed = MakePoint("", -1, -1);
  EXPECT_FALSE(group.AddPoint(unnamed));
  EXPECT_EQ(group.Points.Count, 60000);
  EXPECT_EQ(group.NameCounter, 20000);
  group.NameCounter = 0;
  MText text;
  EXPECT_FALSE(group.AddText(text));
  EXPECT_EQ(group.Texts.Count, 0);
  group.NameCounter = 0;
  MDrew drew;
  EXPECT_FALSE(group.AddDrew(drew));
  EXPECT_EQ(group.Drews.Count, 0);
  // The next free name is taken as usual.
  MText next;
  EXPECT_TRUE(group.AddText(next));
  EXPECT_STREQ(next.Name, "Text20000");
}

TEST(GroupTest, FindEntityByNameSearchesInOrderAndMovesCursors) {
  MGroup group;
  for (const char* name : {"p0", "p1", "p2", "p3"}) {
    MPoint point = MakePoint(name, 0, 0);
    group.AddPoint(point);
  }
  for (const char* name : {"c0", "c1"}) {
    MCircle circle = MakeCircle(name, 0, 0, 1);
    group.AddCircle(circle);
  }
  MSLine sline;
  CopyField(sline.Name, "s0");
  group.AddSLine(sline);
  MGroup member;
  MPoint inside = MakePoint("inner", 0, 0);
  member.AddPoint(inside);
  CopyField(member.Name, "g0");
  group.AddGroup(member);

  EXPECT_EQ(FindEntityByName(group, "p3"), 3);
  EXPECT_EQ(group.Points.Now, 3);
  group.Circles.Now = 0;
  EXPECT_EQ(FindEntityByName(group, "c1"), 1);
  EXPECT_EQ(group.Points.Now, 3);  // scanned to its end
  EXPECT_EQ(group.Circles.Now, 1);
  EXPECT_EQ(FindEntityByName(group, "g0"), 0);
  EXPECT_EQ(FindEntityByName(group, "s0"), -1);
  EXPECT_EQ(FindEntityByName(group, "inner"), -1);
  EXPECT_EQ(FindEntityByName(group, "P3"), -1);
  group.Lines.Now = 7;  // an empty array keeps its cursor
  group.Points.Now = 0;
  EXPECT_EQ(FindEntityByName(group, "none"), -1);
  EXPECT_EQ(group.Points.Now, 3);
  EXPECT_EQ(group.Lines.Now, 7);
}

TEST(GroupTest, LookupsFollowItemsRemovedAndRenamed) {
  MGroup group;
  for (const char* name : {"a", "b", "c"}) {
    MPoint point = MakePoint(name, 0, 0);
    group.AddPoint(point);
  }
  EXPECT_EQ(FindEntityByName(group, "c"), 2);
  group.Points.Delete(0);
  EXPECT_EQ(FindEntityByName(group, "c"), 1);
  EXPECT_EQ(FindEntityByName(group, "a"), -1);
  // Items appended without the add family are found too.
  group.Points.Add(MakePoint("d", 0, 0));
  EXPECT_EQ(FindEntityByName(group, "d"), 2);
  // A stored item renamed: its new name is found, its old one no more.
  group.RenameEntity(group.Points.Data[0], "renamed");
  EXPECT_EQ(FindEntityByName(group, "b"), -1);
  EXPECT_EQ(FindEntityByName(group, "renamed"), 0);
}

TEST(GroupTest, LookupsOfManyNamesFindTheFirstItemOfEach) {
  // Every seventh point repeats the name of an earlier one; the points are appended without the
  // add family, so that the repeated names stay. Lookups run while the array grows.
  MGroup group;
  auto nameOf = [](int i) { return "n" + std::to_string(i % 7 == 6 ? i / 2 : i); };
  std::map<std::string, int> first;
  for (int i = 0; i < 5000; ++i) {
    group.Points.Add(MakePoint(nameOf(i).c_str(), i, 0));
    first.emplace(nameOf(i), i);
    if (i % 500 == 0) {
      EXPECT_EQ(FindEntityByName(group, nameOf(i).c_str()), first[nameOf(i)]) << i;
    }
  }
  for (const auto& [name, index] : first) {
    ASSERT_EQ(FindEntityByName(group, name.c_str()), index) << name;
  }
  EXPECT_EQ(FindEntityByName(group, "n5000"), -1);
  EXPECT_EQ(FindEntityByName(group, ""), -1);

  // A name written over in place, past RenameEntity, is no more found: the later point of that
  // name is.
  CopyField(group.Points.Data[10].Name, "other");
  EXPECT_EQ(FindEntityByName(group, "n10"), 20);
  EXPECT_EQ(FindEntityByName(group, "other"), 10);
}

// Names written over in place while the latest items were only looked past (every lookup
// missed): the old name finds the later point of that name, the new one its point.
TEST(GroupTest, NamesWrittenOverAmongTheLatestItemsAreFound) {
  struct Case {
    int points;  // n0, n1, ... and then n5 once more
    int written;
  } cases[] = {{30, 5}, {30, 29}, {200, 150}, {200, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SCOPED_TRACE(c.written);
    MGroup group;
    for (int i = 0; i < c.points; ++i) {
      group.Points.Add(MakePoint(("n" + std::to_string(i)).c_str(), i, 0));
      EXPECT_EQ(FindEntityByName(group, "none"), -1);
    }
    group.Points.Add(MakePoint("n5", 0, 0));
    EXPECT_EQ(FindEntityByName(group, "none"), -1);
    const std::string old = "n" + std::to_string(c.written);
    CopyField(group.Points.Data[c.written].Name, "other");
    EXPECT_EQ(FindEntityByName(group, old.c_str()), c.written == 5 ? c.points : -1);
    EXPECT_EQ(FindEntityByName(group, "other"), c.written);
    EXPECT_EQ(FindEntityByName(group, "n4"), 4);
  }
}

TEST(GroupTest, ClearKeepsHeadFlagsAndBasePoint) {
  MGroup group;
  CopyField(group.Name, "keep");
  group.Modified = 1;
  group.BasePoint = LPoint(3, 4);
  group.Offset = XYZ{1, 2, 3};
  group.Scale = 2;
  group.Rotation = 30;
  MPoint point;
  group.AddPoint(point);
  MGroup member;
  group.AddGroup(member);
  group.Clear();
  EXPECT_STREQ(group.Name, "keep");
  EXPECT_EQ(group.Modified, 1);
  EXPECT_EQ(group.BasePoint.x, 3);
  EXPECT_EQ(group.Offset.x, 0);
  EXPECT_EQ(group.Scale, 1.0);
  EXPECT_EQ(group.Rotation, 0);
  EXPECT_EQ(group.Points.Count, 0);
  EXPECT_EQ(group.Points.Data, nullptr);
  EXPECT_EQ(group.Groups.Count, 0);
  MPoint next;
  group.AddPoint(next);
  EXPECT_STREQ(next.Name, "Point0");
}

// A group "src" at (5, 6, 7), modified, with the points a, b and c, the member group, a measure
// from a to c and the name counter at 9.
MGroup GroupOfThreePoints(MGroup& member) {
  MGroup group;
  CopyField(group.Name, "src");
  group.Offset = XYZ{5, 6, 7};
  group.Modified = 1;
  for (const char* name : {"a", "b", "c"}) {
    MPoint point = MakePoint(name, name[0], 0);
    group.AddPoint(point);
  }
  group.AddGroup(member);
  MMeasure measure = MakeMeasure(0, "a", "c");
  group.AddMeasure(measure);
  group.NameCounter = 9;
  return group;
}

TEST(GroupTest, AssignIsDeepAndReLinksTheCopy) {
  MGroup member;
  MLine first = MakeLine("l1", 0, 0, 1, 1);
  MLine second = MakeLine("l2", 0, 0, 2, 2);
  member.AddLine(first);
  member.AddLine(second);
  MGroup source = GroupOfThreePoints(member);
  source.Rotation = 15;

  MGroup copy;
  MPoint stale = MakePoint("old", 0, 0);
  copy.AddPoint(stale);
  copy.Assign(source);
  EXPECT_STREQ(copy.Name, "src");
  EXPECT_EQ(copy.Offset.z, 7);
  EXPECT_EQ(copy.Rotation, 15);
  EXPECT_EQ(copy.NameCounter, 9);
  EXPECT_EQ(copy.Modified, 0);
  ASSERT_EQ(copy.Points.Count, 3);
  EXPECT_EQ(copy.Points.Capacity, 4);
  ASSERT_EQ(copy.Groups.Count, 1);
  ASSERT_EQ(copy.Groups.Data[0].Lines.Count, 2);

  const MMeasure& copied = copy.Measures.Data[0];
  EXPECT_EQ(FollowPoint(copy, copied.Ref1), &copy.Points.Data[0]);
  EXPECT_EQ(FollowPoint(copy, copied.Ref2), &copy.Points.Data[2]);
  EXPECT_EQ(FollowPoint(source, copied.Ref1), nullptr);  // never into another group's array

  copy.Groups.Data[0].Lines.Data[0].A = 99;
  copy.Points.Data[1].x = 99;
  EXPECT_NE(source.Groups.Data[0].Lines.Data[0].A, 99);
  EXPECT_EQ(source.Points.Data[1].x, 'b');
}

// The copy is re-linked by name even where the source's own references are out of date.
TEST(GroupTest, AssignReLinksWhatTheSourceLeftUnrefreshed) {
  MGroup source;
  MMeasure measure = MakeMeasure(0, "a", "b");
  source.AddMeasure(measure);
  source.NoRefresh = 1;
  MPoint a = MakePoint("a", 1, 0);
  MPoint b = MakePoint("b", 2, 0);
  source.AddPoint(a);
  source.AddPoint(b);
  ASSERT_EQ(source.Measures.Data[0].Ref1.Kind, RefKind::None);
  MGroup copy(source);
  EXPECT_EQ(FollowPoint(copy, copy.Measures.Data[0].Ref2), &copy.Points.Data[1]);

  source.NoRefresh = 0;
  MPoint c = MakePoint("c", 3, 0);
  source.AddPoint(c);
  source.Points.Delete(0);  // source's references now lead nowhere
  MGroup second(source);
  EXPECT_EQ(FollowPoint(second, second.Measures.Data[0].Ref1), nullptr);
  EXPECT_EQ(FollowPoint(second, second.Measures.Data[0].Ref2), &second.Points.Data[0]);
}

// A copy of a group without dimension records keeps no refresh state of its own; records added
// to it later still follow the points added after them.
TEST(GroupTest, RecordsAddedToACopyFollowLaterPoints) {
  MGroup source;
  MPoint a = MakePoint("a", 1, 0);
  source.AddPoint(a);
  MGroup copy(source);
  MMeasure measure = MakeMeasure(0, "a", "b");
  copy.AddMeasure(measure);
  MPoint b = MakePoint("b", 2, 0);
  copy.AddPoint(b);
  EXPECT_EQ(FollowPoint(copy, copy.Measures.Data[0].Ref1), &copy.Points.Data[0]);
  EXPECT_EQ(FollowPoint(copy, copy.Measures.Data[0].Ref2), &copy.Points.Data[1]);
}

TEST(GroupTest, AssignReLinksMeasuresOfMemberGroups) {
  MGroup member;
  MPoint a = MakePoint("a", 0, 0);
  MPoint b = MakePoint("b", 4, 0);
  member.AddPoint(a);
  member.AddPoint(b);
  MMeasure measure = MakeMeasure(0, "a", "b");
  member.AddMeasure(measure);
  MGroup outer;
  outer.AddGroup(member);
  MGroup copy(outer);
  const MGroup& copiedMember = copy.Groups.Data[0];
  const LPoint* second = FollowPoint(copiedMember, copiedMember.Measures.Data[0].Ref2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, &copiedMember.Points.Data[1]);
}

// A replica is the group as it is, member groups and splines included, where Assign would snap
// values and set counts and cursors anew; its dimension records follow its own items and it
// shares no storage with the source.
TEST(GroupTest, ReplicaIsTheGroupAsItIs) {
  MGroup member;
  MLine line = MakeLine("l1", 0, 0, 1, 1);
  member.AddLine(line);
  MSpline spline;
  spline.Spline::Points.Add(LPoint(1, 2));
  spline.Weights.Add(0.5);
  member.AddSpline(spline);
  MGroup source = GroupOfThreePoints(member);
  source.Groups.GrowBy(3);
  source.Points.Now = 1;
  // Values the element copy would snap to 0.
  source.Groups.Data[0].Lines.Data[0].C = 5e-9;
  source.Groups.Data[0].Splines.Data[0].Spline::Points.Data[0].y = 5e-9;

  MGroup replica;
  MPoint stale = MakePoint("old", 0, 0);
  replica.AddPoint(stale);
  replica.Replicate(source);
  EXPECT_STREQ(replica.Name, "src");
  EXPECT_EQ(replica.Offset.z, 7);
  EXPECT_EQ(replica.Modified, 1);
  EXPECT_EQ(replica.NameCounter, 9);
  ASSERT_EQ(replica.Points.Count, 3);
  EXPECT_EQ(replica.Points.Now, 1);
  EXPECT_EQ(replica.Groups.Capacity, source.Groups.Capacity);
  ASSERT_EQ(replica.Groups.Count, 1);
  const MGroup& copiedMember = replica.Groups.Data[0];
  EXPECT_EQ(copiedMember.Lines.Data[0].C, 5e-9);
  ASSERT_EQ(copiedMember.Splines.Count, 1);
  EXPECT_EQ(copiedMember.Splines.Data[0].Spline::Points.Data[0].y, 5e-9);
  EXPECT_EQ(copiedMember.Splines.Data[0].Weights.Data[0], 0.5);

  const MMeasure& copied = replica.Measures.Data[0];
  EXPECT_EQ(FollowPoint(replica, copied.Ref1), &replica.Points.Data[0]);
  EXPECT_EQ(FollowPoint(replica, copied.Ref2), &replica.Points.Data[2]);
  EXPECT_EQ(FollowPoint(source, copied.Ref1), nullptr);

  replica.Groups.Data[0].Splines.Data[0].Weights.Data[0] = 2;
  replica.Points.Data[1].x = 99;
  EXPECT_EQ(source.Groups.Data[0].Splines.Data[0].Weights.Data[0], 0.5);
  EXPECT_EQ(source.Points.Data[1].x, 'b');
}

TEST(GroupTest, GrowingTheMemberArrayKeepsEveryMember) {
  MGroup group;
  for (int i = 0; i < 12; ++i) {
    MGroup member;
    MPoint point = MakePoint("p", i, 0);
    member.AddPoint(point);
    group.AddGroup(member);
  }
  ASSERT_EQ(group.Groups.Count, 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(group.Groups.Data[i].Points.Data[0].x, i);
  }
}

}  // namespace
