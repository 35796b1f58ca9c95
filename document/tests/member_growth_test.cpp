// Growing a group's member list moves the members to new storage. Whether their arrays are handed
// over or copied, each member must come out as its element copy into a new group makes it: every
// value bit for bit (coordinates snapped, -0 made 0), counts, spare slots, steps and cursors as
// after a copy, and the fields a copy leaves at their defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "document/group.h"
#include "document/layers.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "test_records.h"

// A kind derived from a group holds more than the group: it is copied whole, never handed over.
static_assert(RenewsWithoutCopy<MGroup>);
static_assert(!RenewsWithoutCopy<TLayout>);

namespace {

std::string Describe(const ObjList& o) {
  return FormatText("[%.100s|%d|%d|%d]", o.Name, o.ObjType, o.No, o.SubNo);
}

std::string Describe(const MObj& m) {
  return FormatText("{%d %d %d %d %d %d}", m.Color, m.Visible, m.Select, m.Layer, m.Width,
                    m.LineType);
}

std::string Describe(const LPoint& p) {
  return Describe(static_cast<const ObjList&>(p)) + FormatText("(%a %a %a)", p.x, p.y, p.z);
}

std::string Describe(const MPoint& p) {
  return Describe(static_cast<const LPoint&>(p)) + Describe(static_cast<const MObj&>(p));
}

std::string Describe(const MLine& l) {
  return Describe(static_cast<const ObjList&>(l)) + Describe(l.Ps) + Describe(l.Pe) +
         FormatText("%a %a %a %a %a %a %a %a %a %d %d %d %d", l.DeltaX, l.DeltaY, l.RefA, l.RefB,
                    l.A, l.B, l.C, l.Slope, l.Intercept, l.Dir, l.Segment, l.Vertical, l.EndsSet) +
         Describe(static_cast<const MObj&>(l));
}

std::string Describe(const MCircle& c) {
  return Describe(static_cast<const ObjList&>(c)) + Describe(c.Org) + Describe(c.Ps) +
         Describe(c.Pe) +
         FormatText("%d %d %a %a %a %a %d", c.Arc, c.EndsSet, c.cx, c.cy, c.Reserved, c.R, c.Dir) +
         Describe(static_cast<const MObj&>(c));
}

std::string Describe(const MText& t) {
  return Describe(static_cast<const ObjList&>(t)) +
         FormatText("%a %a %a %a %a %a %a %d %.256s %.100s", t.x, t.y, t.z, t.Angle, t.Height,
                    t.CharWidth, t.Length, t.Flag, t.Text, t.Font) +
         Describe(static_cast<const MObj&>(t));
}

std::string Describe(const MGroup& g);

// Count, Capacity, Step, cursor and every item up to Capacity.
template <typename T>
std::string DescribeArray(const char* name, const MARRY<T>& array) {
  std::string text =
      FormatText(" %s:%d/%d/%d/%d\n", name, array.Count, array.Capacity, array.Step, array.Now);
  for (int i = 0; i < array.Capacity && array.Data != nullptr; ++i) {
    text += "  " + Describe(array.Data[i]) + "\n";
  }
  return text;
}

std::string Describe(const MGroup& g) {
  return Describe(static_cast<const ObjList&>(g)) + Describe(static_cast<const MObj&>(g)) +
         FormatText(" %d (%a %a %a) %a (%a %a %a) %a %d %d ", g.NameCounter, g.Offset.x, g.Offset.y,
                    g.Offset.z, g.Scale, g.Extra.x, g.Extra.y, g.Extra.z, g.Rotation, g.Modified,
                    g.NoRefresh) +
         Describe(g.BasePoint) + DescribeArray("P", g.Points) + DescribeArray("C", g.Circles) +
         DescribeArray("L", g.Lines) + DescribeArray("T", g.Texts) + DescribeArray("G", g.Groups) +
         FormatText(" S:%d/%d Sp:%d/%d B:%d/%d D:%d M:%d A:%d V:%d", g.SLines.Count,
                    g.SLines.Capacity, g.Splines.Count, g.Splines.Capacity, g.Beziers.Count,
                    g.Beziers.Capacity, g.Drews.Count, g.Measures.Count, g.Angles.Count,
                    g.ViewPorts.Count);
}

// A member of points, a line, a circle and a text, with depth levels of two members of its own.
void Fill(MGroup& group, int n, int depth) {
  MPoint point = MakePoint("p", n, 1);
  group.AddPoint(point);
  group.AddPoint(point);
  MLine line = MakeLine("l", 0, n, 3, 4);
  group.AddLine(line);
  MCircle circle = MakeCircle("c", n, 2, 5);
  group.AddCircle(circle);
  MText text;
  CopyField(text.Text, "label");
  text.x = n;
  group.AddText(text);
  for (int i = 0; i < 2 && depth > 0; ++i) {
    MGroup member;
    Fill(member, 10 * n + i, depth - 1);
    group.AddGroup(member);
  }
}

// In place, without changing the storage: a -0 and values below the snapping limit, cursors
// off 0, another step, and width, line type and flags that a copy leaves at their defaults; a
// lookup cache. The same for each member.
void Disturb(MGroup& group) {
  group.Points.Data[0].x = -0.0;
  group.Points.Data[1].y = 4e-9;
  group.Lines.Data[0].Ps.x = -0.0;
  group.Lines.Data[0].C = 6e-9;
  group.Circles.Data[0].cy = -3e-9;
  group.Texts.Data[0].z = -0.0;
  group.BasePoint.x = -0.0;
  group.BasePoint.y = 5e-9;
  group.Offset.x = -0.0;
  group.Width = 3;
  group.LineType = 2;
  group.Modified = 1;
  group.NoRefresh = 1;
  group.Points.Step = 7;
  FindEntityByName(group, "c");
  group.Index();
  for (int i = 0; i < group.Groups.Count; ++i) {
    Disturb(group.Groups.Data[i]);
  }
}

// What a member must be after any move: its element copy into a new group.
std::string DescribeCopy(const MGroup& member) {
  MGroup copy;
  copy = member;
  return Describe(copy);
}

enum class Extra { None, SpareSlots, Measure, Spline };

// Five disturbed members, then a sixth that moves them; each of the five compared with its copy
// made before the move.
void GrowAndCompare(Extra extra) {
  MGroup group;
  for (int n = 0; n < 5; ++n) {
    MGroup member;
    CopyField(member.Name, FormatText("m%d", n));
    Fill(member, n, 2);
    group.AddGroup(member);
  }
  for (int n = 0; n < 5; ++n) {
    Disturb(group.Groups.Data[n]);
  }
  MGroup& last = group.Groups.Data[4].Groups.Data[1];
  if (extra == Extra::SpareSlots) {
    last.Lines.GrowBy(3);
  } else if (extra == Extra::Measure) {
    MMeasure measure = MakeMeasure(1, "p", "c");
    last.AddMeasure(measure);
  } else if (extra == Extra::Spline) {
    MSpline spline;
    spline.Spline::Points.Add(LPoint(1, -0.0));
    last.AddSpline(spline);
  }
  std::vector<std::string> expected;
  for (int n = 0; n < 5; ++n) {
    expected.push_back(DescribeCopy(group.Groups.Data[n]));
  }
  ASSERT_TRUE(group.Groups.AddMoves());
  MGroup sixth;
  group.AddGroup(sixth);
  ASSERT_EQ(group.Groups.Count, 6);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(Describe(group.Groups.Data[n]), expected[n]) << "member " << n;
  }
  EXPECT_FALSE(std::signbit(group.Groups.Data[0].Points.Data[0].x));
  EXPECT_EQ(group.Groups.Data[1].Groups.Data[0].Lines.Data[0].C, 0);
  EXPECT_EQ(group.Groups.Data[2].Width, 1);
  EXPECT_EQ(group.Groups.Data[3].Points.Now, 0);
  EXPECT_EQ(group.Groups.Data[3].Points.Step, 5);
}

}  // namespace

TEST(MemberGrowthTest, MovedMembersAreTheirCopies) {
  GrowAndCompare(Extra::None);
}

// A member whose storage is not that of a copy, or that holds what the copy re-links or copies
// deep, still comes out as its copy.
TEST(MemberGrowthTest, MovedMembersAreTheirCopiesWhateverTheyHold) {
  for (Extra extra : {Extra::SpareSlots, Extra::Measure, Extra::Spline}) {
    SCOPED_TRACE(static_cast<int>(extra));
    GrowAndCompare(extra);
  }
}

// Members that can be handed over keep their storage: nothing of them is copied.
TEST(MemberGrowthTest, MovedMembersKeepTheirStorage) {
  MGroup group;
  for (int n = 0; n < 5; ++n) {
    MGroup member;
    Fill(member, n, 1);
    group.AddGroup(member);
  }
  const MLine* lines = group.Groups.Data[0].Lines.Data;
  const MGroup* members = group.Groups.Data[4].Groups.Data;
  MGroup sixth;
  group.AddGroup(sixth);
  EXPECT_EQ(group.Groups.Data[0].Lines.Data, lines);
  EXPECT_EQ(group.Groups.Data[4].Groups.Data, members);
}

TEST(MemberGrowthTest, MoveWithoutMemoryLeavesTheMembersAsTheyWere) {
  MGroup group;
  for (int n = 0; n < 5; ++n) {
    MGroup member;
    Fill(member, n, 1);
    group.AddGroup(member);
    Disturb(group.Groups.Data[n]);
  }
  std::vector<std::string> before;
  for (int n = 0; n < 5; ++n) {
    before.push_back(Describe(group.Groups.Data[n]));
  }
  MGroup sixth;
  FailSlotAllocation(1);
  EXPECT_THROW(group.AddGroup(sixth), std::bad_alloc);
  FailSlotAllocation(0);
  ASSERT_EQ(group.Groups.Count, 5);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(Describe(group.Groups.Data[n]), before[n]) << "member " << n;
  }
}
