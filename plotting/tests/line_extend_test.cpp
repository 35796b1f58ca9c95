// The line extension: the line picked at one of its ends and the segment that extends it.
#include "plotting/line_extend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

TEST(LineExtend, TheNearestVisibleLineUnderTheCursor) {
  TCal cal;
  // Eleven lines under the cursor, the nearest one last, and a hidden one nearer still.
  for (int i = 0; i < 10; ++i) {
    // Ten far lines at y 0.30 to 0.39, each within the 0.5 tolerance of the cursor at the origin,
    // so only distance can rank them against the near line at 0.1.
    AddSegment(cal, -10, 0.3 + 0.01 * i, 10, 0.3 + 0.01 * i, "far" + std::to_string(i));
  }
  AddSegment(cal, -10, 0.1, 10, 0.1, "near");
  AddSegment(cal, -10, 0, 10, 0, "hidden");
  // The far lines take indices 0 to 9 and "near" 10, so index 11 is "hidden", which lies at
  // distance 0 yet must be skipped.
  cal.Lines.Data[11].Visible = 0;
  LINE found;
  ASSERT_TRUE(NearestLineAtCursor(cal, Pt(0, 0), 0.5, found));
  EXPECT_STREQ(found.Name, "near");
  // From (0,5) the closest line, at y 0.39, is 4.61 away, beyond the 0.5 tolerance, so nothing is
  // found.
  EXPECT_FALSE(NearestLineAtCursor(cal, Pt(0, 5), 0.5, found));
}

TEST(LineExtend, TheEarliestOfEquallyNearLines) {
  TCal cal;
  AddSegment(cal, -10, 0.2, 10, 0.2, "above");
  AddSegment(cal, -10, -0.2, 10, -0.2, "below");
  LINE found;
  ASSERT_TRUE(NearestLineAtCursor(cal, Pt(0, 0), 0.5, found));
  // Both lines are 0.2 from the cursor; the tie goes to the one added first.
  EXPECT_STREQ(found.Name, "above");
}

TEST(LineExtend, TheEndTheCursorRestsOn) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0, "long");
  AddSegment(cal, 0, 5, 0.5, 5, "short");
  LPoint picked;
  LPoint other;
  // The cursor is about 0.22 from the end (10,0), so that end is picked and the start becomes the
  // other end.
  ASSERT_TRUE(PickLineEnd(cal.Lines.Data[0], Pt(9.8, 0.1), 0.5, picked, other));
  EXPECT_EQ(picked.x, 10);
  EXPECT_EQ(other.x, 0);
  // The cursor lies on the line but 5 from either end, so no end is picked.
  EXPECT_FALSE(PickLineEnd(cal.Lines.Data[0], Pt(5, 0), 0.5, picked, other));
  // On a line shorter than twice the tolerance, a cursor on both ends picks the start.
  ASSERT_TRUE(PickLineEnd(cal.Lines.Data[1], Pt(0.25, 5), 0.5, picked, other));
  EXPECT_EQ(picked.x, 0);
}

struct ExtensionCase {
  std::string Name;
  LPoint Ps;
  LPoint Pe;
  LPoint From;
  LPoint Cursor;
  double Step;
  std::vector<double> Expected;  // the segment's start x, y and end x, y
};

// Rounds to six decimals so float noise cannot fail the exact vector comparison; adding 0.0 turns
// a rounded -0 into 0.
std::vector<double> EndsOf(const LINE& line) {
  std::vector<double> ends;
  for (double v : {line.Ps.x, line.Ps.y, line.Pe.x, line.Pe.y}) {
    ends.push_back(std::round(v * 1e6) / 1e6 + 0.0);
  }
  return ends;
}

TEST(LineExtend, TheSegmentFromThePickedEndToTheCursorsProjection) {
  // As these cases show, the new end keeps the cursor's coordinate along the axis the line runs
  // more along and takes the other from the line. For the rising line (4,3), cursor x -4 gives y
  // -3; for the steep line (1,4), cursor y 8 gives x 2. With step 4, the length 5.2 past x 10 goes
  // up to 8, ending at 18.
  const std::vector<ExtensionCase> cases = {
      {"beyond the end of a horizontal line",
       Pt(0, 0),
       Pt(10, 0),
       Pt(10, 0),
       Pt(15.2, 3),
       0,
       {10, 0, 15.2, 0}},
      {"whole steps: 5.2 becomes 8",
       Pt(0, 0),
       Pt(10, 0),
       Pt(10, 0),
       Pt(15.2, 3),
       4,
       {10, 0, 18, 0}},
      {"back past the picked end", Pt(0, 0), Pt(10, 0), Pt(10, 0), Pt(4, -1), 0, {10, 0, 4, 0}},
      {"from the start of a rising line",
       Pt(0, 0),
       Pt(4, 3),
       Pt(0, 0),
       Pt(-4, 0),
       0,
       {0, 0, -4, -3}},
      {"a steep line projects along y", Pt(0, 0), Pt(1, 4), Pt(1, 4), Pt(0, 8), 0, {1, 4, 2, 8}},
      {"a vertical line downwards", Pt(0, 10), Pt(0, 0), Pt(0, 0), Pt(1, -6), 0, {0, 0, 0, -6}},
      {"a falling line beyond its lower end",
       Pt(0, 3),
       Pt(4, 0),
       Pt(4, 0),
       Pt(8, 0),
       0,
       {4, 0, 8, -3}},
  };
  for (const ExtensionCase& c : cases) {
    LINE line;
    // The source line is marked a segment, and the result must carry that mark with its ends set.
    LineFromPoints(&line, c.Ps, c.Pe, 1);
    line.Segment = 1;
    LINE segment;
    ASSERT_TRUE(ExtensionSegment(line, c.From, c.Cursor, c.Step, segment)) << c.Name;
    EXPECT_EQ(EndsOf(segment), c.Expected) << c.Name;
    EXPECT_EQ(segment.Segment, 1) << c.Name;
    EXPECT_EQ(segment.EndsSet, 1) << c.Name;
  }
}

TEST(LineExtend, NoSegmentWithoutLength) {
  LINE line;
  LineFromPoints(&line, Pt(0, 0), Pt(10, 0), 1);
  LINE segment;
  // With x as the main axis, the cursor (10,2) keeps x 10, the picked end itself, so the segment
  // would have no length.
  EXPECT_FALSE(ExtensionSegment(line, Pt(10, 0), Pt(10, 2), 0, segment));
}

}  // namespace
