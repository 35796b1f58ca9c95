/*
 * Exercises TCal, the document that keeps entities in per-kind lists: registration names each
 * record, numbers it and marks the document Modified. Automatic names join a kind prefix to the
 * lowest free number and are checked against names of every kind except slines, while kinds with a
 * counter advance it on each registration. Further tests cover renaming, the bounded name search,
 * group copies with their own references, reference refresh, Clear, Assign, TakeOver and
 * NumberEntities.
 */
#include "document/document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "test_records.h"

namespace {

// Builds names such as text7 for filling the name space in bulk.
std::string Numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

TEST(DocumentTest, Defaults) {
  TCal first;
  TCal second;
  // A TCal built right after another has a Serial one higher.
  EXPECT_EQ(second.Serial, first.Serial + 1);
  EXPECT_EQ(first.ObjType, 1004);
  EXPECT_EQ(first.OpenFlag, 1);
  EXPECT_EQ(first.DxfOption1, 0);
  EXPECT_EQ(first.DxfOption2, 0);
  EXPECT_EQ(first.ViewScale, 1.0);
  EXPECT_EQ(first.ViewPoint.ObjType, 1000);
  EXPECT_EQ(first.FileName[0], 0);
  EXPECT_EQ(first.PointCounter, 0);
  EXPECT_EQ(first.Layers.Step, 5);
}

TEST(DocumentTest, RegisteringAnUnnamedPoint) {
  TCal doc;
  // An empty name gets point plus PointCounter (here point0) and No 0, and the x of 1e-9 is stored
  // as exactly 0.0.
  MPoint point = MakePoint("", 1e-9, 2);
  EXPECT_TRUE(doc.RegisterPoint(point));
  EXPECT_STREQ(point.Name, "point0");
  EXPECT_EQ(point.No, 0);
  EXPECT_EQ(doc.PointCounter, 1);
  EXPECT_EQ(doc.Modified, 1);
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_STREQ(doc.Points.Data[0].Name, "point0");
  EXPECT_EQ(doc.Points.Data[0].x, 0.0);
}

// A free user name stays, yet the record still takes No 1 from the counter and PointCounter goes
// on to 2.
TEST(DocumentTest, OwnFreeNameIsKeptAndStillCounted) {
  TCal doc;
  MPoint first = MakePoint("", 0, 0);
  doc.RegisterPoint(first);
  MPoint named = MakePoint("A", 0, 0);
  doc.RegisterPoint(named);
  EXPECT_STREQ(named.Name, "A");
  EXPECT_EQ(named.No, 1);
  EXPECT_EQ(doc.PointCounter, 2);
}

TEST(DocumentTest, NamesAreUniqueAcrossKindsAndCaseSensitive) {
  TCal doc;
  for (int i = 0; i < 4; ++i) {
    MLine line = MakeLine("", 0, 0, 1, i);
    doc.RegisterLine(line);
  }
  // Four lines hold line0 to line3, so a point asking for line3 clashes across kinds and falls
  // back to point0.
  MPoint clash = MakePoint("line3", 0, 0);
  doc.RegisterPoint(clash);
  EXPECT_STREQ(clash.Name, "point0");
  // Names compare case-sensitively, so Line3 is free and kept.
  MPoint otherCase = MakePoint("Line3", 0, 0);
  doc.RegisterPoint(otherCase);
  EXPECT_STREQ(otherCase.Name, "Line3");
}

TEST(DocumentTest, CircleNamesItsPoints) {
  TCal doc;
  // Org, Ps and Pe are named by appending to the circle's name, and No is 1000 plus the counter
  // before registration.
  MCircle circle = MakeCircle("C1", 0, 0, 3);
  doc.RegisterCircle(circle);
  EXPECT_STREQ(circle.Org.Name, "C1Org");
  EXPECT_STREQ(circle.Ps.Name, "C1Ps");
  EXPECT_STREQ(circle.Pe.Name, "C1Pe");
  EXPECT_EQ(circle.No, 1000);
  EXPECT_STREQ(doc.Circles.Data[0].Org.Name, "C1Org");
  EXPECT_EQ(doc.CircleCounter, 1);
}

TEST(DocumentTest, PointNamesOfLongNamesStayInTheirFields) {
  TCal doc;
  // A 99-character name leaves no room for any suffix, so Org's name equals the circle's, and a
  // 98-character line name keeps only the P of Pe.
  std::string longName(99, 'c');
  MCircle circle = MakeCircle(longName.c_str(), 0, 0, 3);
  doc.RegisterCircle(circle);
  EXPECT_EQ(FieldText(circle.Org.Name), longName);
  MLine line = MakeLine(std::string(98, 'l').c_str(), 0, 0, 1, 1);
  doc.RegisterLine(line);
  EXPECT_EQ(FieldText(line.Pe.Name), std::string(98, 'l') + "P");
}

TEST(DocumentTest, LinesAndSLinesShareOneCounter) {
  TCal doc;
  // Lines and slines both draw from LineCounter, so the sline after line0 is sline1, and 2000 plus
  // the counter gives each No.
  MLine line = MakeLine("", 0, 0, 1, 1);
  doc.RegisterLine(line);
  EXPECT_STREQ(line.Name, "line0");
  EXPECT_EQ(line.No, 2000);
  EXPECT_STREQ(line.Ps.Name, "line0Ps");
  MSLine sline;
  doc.RegisterSLine(sline);
  EXPECT_STREQ(sline.Name, "sline1");
  EXPECT_EQ(sline.No, 2001);
  EXPECT_STREQ(sline.Pe.Name, "sline1Pe");
  EXPECT_EQ(doc.LineCounter, 2);
}

TEST(DocumentTest, SLinesAreOutsideTheNameSpace) {
  TCal doc;
  // Slines skip the uniqueness check: a second s is stored as is, and GetNameKind does not find s.
  MSLine first;
  CopyField(first.Name, "s");
  doc.RegisterSLine(first);
  MSLine second;
  CopyField(second.Name, "s");
  doc.RegisterSLine(second);
  EXPECT_STREQ(second.Name, "s");
  EXPECT_EQ(doc.SLines.Count, 2);
  EXPECT_EQ(doc.GetNameKind("s"), 0);
}

TEST(DocumentTest, KindsWithoutACounterNumberByTheNameChosen) {
  TCal doc;
  // Without a counter, No comes from the chosen name: label and text0 both get 3000, and text1
  // gets 3001.
  MText own;
  CopyField(own.Name, "label");
  doc.RegisterText(own);
  EXPECT_EQ(own.No, 3000);
  MText automatic;
  doc.RegisterText(automatic);
  EXPECT_STREQ(automatic.Name, "text0");
  EXPECT_EQ(automatic.No, 3000);
  MText next;
  doc.RegisterText(next);
  EXPECT_STREQ(next.Name, "text1");
  EXPECT_EQ(next.No, 3001);

  struct Case {
    const char* name;
    int no;
  };
  MGroup group;
  MDrew drew;
  MMeasure measure;
  MAngle angle;
  MSpline spline;
  MBezier curve;
  doc.RegisterGroup(group);
  doc.RegisterDrew(drew);
  doc.RegisterMeasure(measure);
  doc.RegisterAngle(angle);
  doc.RegisterSpline(spline);
  doc.RegisterBezier(curve);
  // Prefix and base No per kind, with mesur and the capital B of Bezier as registration produces
  // them.
  Case expected[] = {{"group0", 4000}, {"drew0", 5000},   {"mesur0", 6000},
                     {"angle0", 7000}, {"spline0", 9000}, {"Bezier0", 24000}};
  const ObjList* records[] = {&group, &drew, &measure, &angle, &spline, &curve};
  for (int i = 0; i < 6; ++i) {
    EXPECT_STREQ(records[i]->Name, expected[i].name);
    EXPECT_EQ(records[i]->No, expected[i].no);
  }
  // GetNameKind returns the kind's ObjType, which is 1006 as set by MMeasure's constructor.
  EXPECT_EQ(doc.GetNameKind("mesur0"), 1006);
  EXPECT_EQ(doc.GetNameKind("Bezier0"), 1024);
}

TEST(DocumentTest, FreedAutomaticNamesAreTakenAgain) {
  TCal doc;
  // Automatic names search from 0 rather than from a counter: after text0 is deleted the next text
  // takes it again, and the one after that gets text3.
  for (int i = 0; i < 3; ++i) {
    MText text;
    doc.RegisterText(text);
  }
  doc.Texts.Delete(0);
  MText again;
  doc.RegisterText(again);
  EXPECT_STREQ(again.Name, "text0");
  MText after;
  doc.RegisterText(after);
  EXPECT_STREQ(after.Name, "text3");

  // Renaming frees text1, so the next automatic text fills that gap.
  doc.RenameEntity(doc.Texts.Data[0], "renamed");  // was text1
  MText reused;
  doc.RegisterText(reused);
  EXPECT_STREQ(reused.Name, "text1");
}

// A name given to a stored entity is taken at once: no lookup misses it and no registration
// hands it out again.
TEST(DocumentTest, ARenamedEntityIsFoundUnderItsNewName) {
  // Once spline0 is renamed to the free text1, that name reports 1009 with Splines.Now on the
  // spline, spline0 becomes free, and the next text skips to text2.
  TCal doc;
  MSpline spline;
  ASSERT_TRUE(doc.RegisterSpline(spline));
  MText first;
  ASSERT_TRUE(doc.RegisterText(first));
  ASSERT_EQ(doc.IsNameFree("text1"), 1);
  doc.RenameEntity(doc.Splines.Data[0], "text1");
  EXPECT_EQ(doc.GetNameKind("text1"), 1009);
  EXPECT_EQ(doc.Splines.Now, 0);
  EXPECT_EQ(doc.IsNameFree("text1"), 0);
  EXPECT_EQ(doc.IsNameFree("spline0"), 1);
  MText second;
  ASSERT_TRUE(doc.RegisterText(second));
  EXPECT_STREQ(second.Name, "text2");
}

TEST(DocumentTest, NoFreeNameAddsNothingAndReportsIt) {
  TCal doc;
  // Points named text0 to text199999 take every name the automatic text search tries, since names
  // are shared across kinds.
  for (int i = 0; i < 200000; ++i) {
    doc.Points.Add(MakePoint(Numbered("text", i).c_str(), 0, 0));
  }
  doc.Modified = 0;
  MText text;
  // The failure adds nothing and leaves Modified at 0, but each time the record still holds the
  // last name tried, text199999.
  EXPECT_FALSE(doc.RegisterText(text));
  EXPECT_EQ(doc.Texts.Count, 0);
  EXPECT_EQ(doc.Modified, 0);
  EXPECT_STREQ(text.Name, "text199999");
  MText again;
  EXPECT_FALSE(doc.RegisterText(again));
  EXPECT_STREQ(again.Name, "text199999");
  MText named;
  CopyField(named.Name, "free");
  // A free name given by the caller needs no search and registers.
  EXPECT_TRUE(doc.RegisterText(named));
}

TEST(DocumentTest, NoFreeCounterNameLeavesTheCounterHigher) {
  TCal doc;
  // With the counter at 5 and point5 to point200004 taken, the search steps the counter past every
  // taken name to 200005, point200004 being the last name tried, and the counter stays there.
  doc.PointCounter = 5;
  for (int i = 5; i < 200005; ++i) {
    doc.Points.Add(MakePoint(Numbered("point", i).c_str(), 0, 0));
  }
  doc.Modified = 0;
  MPoint point;
  EXPECT_FALSE(doc.RegisterPoint(point));
  EXPECT_EQ(doc.PointCounter, 200005);
  EXPECT_STREQ(point.Name, "point200004");
  EXPECT_EQ(doc.Points.Count, 200000);
  EXPECT_EQ(doc.Modified, 0);
}

TEST(DocumentTest, RegisteredGroupIsACopyWithItsOwnReferences) {
  TCal doc;
  MGroup group;
  MPoint a = MakePoint("a", 0, 0);
  MPoint b = MakePoint("b", 3, 0);
  // The group holds its own points a and b, and the measure refers to them by name.
  group.AddPoint(a);
  group.AddPoint(b);
  MMeasure measure = MakeMeasure(0, "a", "b");
  group.AddMeasure(measure);
  doc.RegisterGroup(group);
  const MGroup& stored = doc.Groups.Data[0];
  // The stored measure's Ref2 resolves into the stored copy's Points, not into the caller's group.
  EXPECT_EQ(FollowPoint(stored, stored.Measures.Data[0].Ref2), &stored.Points.Data[1]);
  EXPECT_EQ(doc.GetNameKind("a"), 0);  // member contents are outside the document's names
}

TEST(DocumentTest, RegisteredDimensionsAreLinkedByTheNextRefresh) {
  TCal doc;
  MPoint a = MakePoint("a", 0, 0);
  doc.RegisterPoint(a);
  // The measure names b before b exists, and registering b afterwards refreshes references, so
  // both resolve to stored points.
  MMeasure measure = MakeMeasure(0, "a", "b");
  doc.RegisterMeasure(measure);
  MPoint b = MakePoint("b", 5, 0);
  doc.RegisterPoint(b);
  const MMeasure& stored = doc.Measures.Data[0];
  EXPECT_EQ(FollowPoint(doc, stored.Ref1), &doc.Points.Data[0]);
  EXPECT_EQ(FollowPoint(doc, stored.Ref2), &doc.Points.Data[1]);
}

TEST(DocumentTest, GetNameKindLeavesTheCursorOnTheEntity) {
  TCal doc;
  for (int i = 0; i < 4; ++i) {
    MPoint point = MakePoint("", i, 0);
    doc.RegisterPoint(point);
  }
  MSLine sline;
  CopyField(sline.Name, "only_sline");
  doc.RegisterSLine(sline);
  // GetNameKind leaves Points.Now on the record it found (index 2, x 2), while slines and the
  // empty name give 0.
  EXPECT_EQ(doc.GetNameKind("point2"), 1000);
  EXPECT_EQ(doc.Points.Now, 2);
  EXPECT_EQ(doc.Points.Data[doc.Points.Now].x, 2);
  EXPECT_EQ(doc.GetNameKind("only_sline"), 0);
  EXPECT_EQ(doc.GetNameKind(""), 0);
}

// Clear empties entities, viewports and layers, resets counters and sets Modified, but keeps
// Layouts, NameCounter, FileName and ViewScale, so naming restarts at point0.
TEST(DocumentTest, ClearLeavesOnlyTheLayouts) {
  TCal doc;
  MPoint point;
  doc.RegisterPoint(point);
  MSLine sline;
  doc.RegisterSLine(sline);
  MViewPort viewport;
  doc.AddViewPort(viewport);
  doc.Layers.Add(TLayer());
  doc.Layouts.Add(TLayout());
  CopyField(doc.FileName, "a.cal");
  doc.ViewScale = 2;
  doc.NameCounter = 4;
  doc.Modified = 0;
  doc.Clear();
  EXPECT_EQ(doc.Points.Count, 0);
  EXPECT_EQ(doc.SLines.Count, 0);
  EXPECT_EQ(doc.ViewPorts.Count, 0);
  EXPECT_EQ(doc.Layers.Count, 0);
  EXPECT_EQ(doc.Layouts.Count, 1);
  EXPECT_EQ(doc.Modified, 1);
  EXPECT_EQ(doc.LineCounter, 0);
  EXPECT_EQ(doc.NameCounter, 4);
  EXPECT_STREQ(doc.FileName, "a.cal");
  EXPECT_EQ(doc.ViewScale, 2);
  MPoint next;
  doc.RegisterPoint(next);
  EXPECT_STREQ(next.Name, "point0");
}

// Three points, a measure between two of them, a layer, a layout and non-default values.
void FillSource(TCal& source) {
  for (int i = 0; i < 3; ++i) {
    MPoint point = MakePoint("", i, 1);
    source.RegisterPoint(point);
  }
  MMeasure measure = MakeMeasure(0, "point0", "point2");
  source.AddMeasure(measure);
  source.Layers.Add(TLayer());
  source.Layouts.Add(TLayout());
  CopyField(source.FileName, "drawing.cal");
  // The target is expected to hold 0.0 for this 3e-9 and 4 for y.
  source.ViewPoint.x = 3e-9;
  source.ViewPoint.y = 4;
  source.ViewScale = 2.5;
  source.OpenFlag = 0;
  source.DxfOption2 = 1;
  // Zeroed so that a 0 in the target after Assign or TakeOver shows the flag came from the source.
  source.Modified = 0;
}

// A target of two layouts that received FillSource's document: its own Serial and layouts.
void ExpectFilledTarget(TCal& target, const TCal& source) {
  EXPECT_NE(target.Serial, source.Serial);
  EXPECT_EQ(target.Layouts.Count, 2);
  EXPECT_EQ(target.Modified, 0);
  EXPECT_EQ(target.Points.Count, 3);
  // PointCounter comes over as 3, so the next automatic point below is point3.
  EXPECT_EQ(target.PointCounter, 3);
  EXPECT_EQ(target.Layers.Count, 1);
  EXPECT_EQ(target.Layers.Data[0].Name, "layer0");
  EXPECT_STREQ(target.FileName, "drawing.cal");
  EXPECT_EQ(target.ViewPoint.x, 0.0);
  EXPECT_EQ(target.ViewPoint.y, 4);
  EXPECT_EQ(target.ViewScale, 2.5);
  EXPECT_EQ(target.OpenFlag, 0);
  EXPECT_EQ(target.DxfOption2, 1);
  const MMeasure& measure = target.Measures.Data[0];
  EXPECT_EQ(FollowPoint(target, measure.Ref2), &target.Points.Data[2]);
  MPoint next;
  target.RegisterPoint(next);
  EXPECT_STREQ(next.Name, "point3");
}

void AddTwoLayouts(TCal& target) {
  target.Layouts.Add(TLayout());
  target.Layouts.Add(TLayout());
  // Set to 1 so that the expected 0 in ExpectFilledTarget proves it was overwritten.
  target.Modified = 1;
}

TEST(DocumentTest, AssignCopiesTheDocumentButKeepsSerialAndLayouts) {
  TCal source;
  FillSource(source);
  TCal target;
  AddTwoLayouts(target);
  target.Assign(source);
  ExpectFilledTarget(target, source);
  EXPECT_EQ(source.Points.Count, 3);

  // With no terminator, the copy constructor keeps sizeof minus one bytes and terminates the copy.
  memset(source.FileName, 'f', sizeof source.FileName);  // no terminating zero
  TCal cut(source);
  EXPECT_EQ(strlen(cut.FileName), sizeof cut.FileName - 1);
}

TEST(DocumentTest, TakeOverMovesTheEntitiesAndLayersWithoutCopying) {
  TCal source;
  FillSource(source);
  const MPoint* items = source.Points.Data;
  TCal target;
  AddTwoLayouts(target);
  MPoint old = MakePoint("old", 9, 9);
  target.RegisterPoint(old);
  target.Layers.Add(TLayer());
  target.Layers.Add(TLayer());
  // TakeOver swaps lists: the target gets the source's buffers (same Data pointer) and the source
  // gets the target's point old and its two layers, while each keeps its own layouts.
  target.TakeOver(source);
  EXPECT_EQ(target.Points.Data, items);
  EXPECT_EQ(source.Points.Count, 1);
  EXPECT_STREQ(source.Points.Data[0].Name, "old");
  EXPECT_EQ(source.Layers.Count, 2);
  EXPECT_EQ(source.Layouts.Count, 1);
  ExpectFilledTarget(target, source);
}

TEST(DocumentTest, NumberEntitiesGivesTheLowestFreeNumbers) {
  MGroup group;
  for (int no : {1, 0, -1}) {
    MPoint point;
    point.No = no;
    group.Points.Add(point);
  }
  for (int no : {3000, -1, -1}) {
    MText text;
    text.No = no;
    group.Texts.Add(text);
  }
  for (int no : {-1, 2001, 2000}) {
    MLine line;
    line.No = no;
    group.Lines.Add(line);
  }
  MSLine sline;
  group.SLines.Add(sline);
  MViewPort viewport;
  group.ViewPorts.Add(viewport);
  MMeasure measure;
  group.Measures.Add(measure);
  MGroup member;
  group.Groups.Add(member);
  EXPECT_EQ(NumberEntities(group), 1);
  EXPECT_EQ(group.Points.Data[2].No, 2);
  EXPECT_EQ(group.Texts.Data[1].No, 3001);
  EXPECT_EQ(group.Texts.Data[2].No, 3002);
  EXPECT_EQ(group.Lines.Data[0].No, 2002);
  EXPECT_EQ(group.SLines.Data[0].No, -1);
  EXPECT_EQ(group.ViewPorts.Data[0].No, -1);
  EXPECT_EQ(group.Measures.Data[0].No, 6000);
  EXPECT_EQ(group.Groups.Data[0].No, 4000);
  EXPECT_EQ(group.Texts.Now, 2);
}

TEST(DocumentTest, NumberEntitiesOfManyUnnumberedItems) {
  MGroup group;
  for (int i = 0; i < 5000; ++i) {
    MCircle circle;
    // Every seventh circle keeps 1000+i, and the -1 ones must fill the gaps between them.
    circle.No = i % 7 == 0 ? 1000 + i : -1;
    group.Circles.Add(circle);
  }
  NumberEntities(group);
  // Marks each No seen so that a repeat fails at once.
  std::vector<bool> used(6000, false);
  for (int i = 0; i < group.Circles.Count; ++i) {
    int no = group.Circles.Data[i].No;
    ASSERT_GE(no, 1000);
    ASSERT_LT(no, 6000);
    ASSERT_FALSE(used[no]) << no;
    used[no] = true;
  }
  // Numbers were handed out lowest first, so they fill 1000..5999 exactly.
  EXPECT_EQ(group.Circles.Data[1].No, 1001);
}

}  // namespace
