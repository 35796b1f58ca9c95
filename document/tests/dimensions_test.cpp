/*
 * Checks the default values of the dimension records MMeasure, MAngle and MDrew and what their
 * copy constructors and assignment carry over. Copies keep references and texts but reset work
 * data, snap a tiny LabelOffset coordinate to zero, turn a kind-3 measure's line reference in Ref2
 * into a FootPoint reference, and cut unterminated texts to fit their fields.
 */
#include "document/dimensions.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fixed_field.h"

namespace {

TEST(DimensionsTest, Defaults) {
  MMeasure measure;
  EXPECT_EQ(measure.ObjType, 1006);
  EXPECT_EQ(measure.Kind, 0);
  EXPECT_EQ(measure.TextDir, 0);
  EXPECT_EQ(measure.EndMark, 0);
  EXPECT_EQ(measure.TextHeight, 5.0);
  EXPECT_EQ(measure.TextWidth, 0);
  EXPECT_EQ(measure.ArrowSize, 1.0);
  // "ＭＳ ゴジック" in CP932.
  EXPECT_STREQ(measure.FontName, "\x82\x6c\x82\x72\x20\x83\x53\x83\x57\x83\x62\x83\x4e");
  EXPECT_EQ(measure.Ref1.Kind, RefKind::None);
  EXPECT_EQ(measure.WorkLine1.ObjType, 1002);
  EXPECT_EQ(measure.WorkLine1.B, 1);

  MAngle angle;
  EXPECT_EQ(angle.ObjType, 1007);
  EXPECT_EQ(angle.Side1, 0);
  EXPECT_EQ(angle.Side2, 1);
  EXPECT_EQ(MDrew().ObjType, 1005);
}

TEST(DimensionsTest, MeasureCopyKeepsReferencesButPointsKindThreeAtItsOwnFoot) {
  MMeasure source;
  source.Ref1 = EntityRef{RefKind::Point, 2, 11};
  source.Ref2 = EntityRef{RefKind::Point, 5, 11};
  source.RefEntity = EntityRef{RefKind::Point, 2, 11};
  source.WorkLine1.A = 7;
  // With Kind 0 the copy keeps Ref1, Ref2 and RefEntity as given, stamp included, while
  // WorkLine1.A set to 7 comes back as 0.
  MMeasure copy(source);
  EXPECT_EQ(copy.Ref2.Kind, RefKind::Point);
  EXPECT_EQ(copy.Ref2.Index, 5);
  EXPECT_EQ(copy.Ref2.Stamp, 11u);
  EXPECT_EQ(copy.Ref1.Index, 2);
  EXPECT_EQ(copy.RefEntity.Index, 2);
  EXPECT_EQ(copy.WorkLine1.A, 0);  // work lines are not copied

  // With Kind 3 and a line in Ref2, the copy points Ref2 at a FootPoint instead.
  source.Kind = 3;
  source.Ref2 = EntityRef{RefKind::Line, 1, 11};
  MMeasure foot(source);
  EXPECT_EQ(foot.Ref2.Kind, RefKind::FootPoint);
}

TEST(DimensionsTest, DrewCopySnapsItsOffsetAndCopiesTexts) {
  MDrew source;
  CopyField(source.Name, "d");
  CopyField(source.RefName1, "p1");
  CopyField(source.Text, "R5");
  CopyField(source.Text2, "deep");
  CopyField(source.Text3, "x");
  // 4e-9 is small enough that the copy stores exactly 0.0, while y of 3 passes unchanged.
  source.LabelOffset.x = 4e-9;
  source.LabelOffset.y = 3;
  source.WorkPoint.x = 9;
  source.TextWidth = 12.5;
  MDrew copy;
  copy = source;
  EXPECT_EQ(copy.LabelOffset.x, 0.0);
  EXPECT_EQ(copy.LabelOffset.y, 3);
  EXPECT_EQ(copy.WorkPoint.x, 0);
  EXPECT_STREQ(copy.RefName1, "p1");
  EXPECT_STREQ(copy.Text, "R5");
  EXPECT_STREQ(copy.Text2, "deep");
  EXPECT_STREQ(copy.Text3, "x");
  EXPECT_EQ(copy.TextWidth, 12.5);
}

TEST(DimensionsTest, AngleCopy) {
  MAngle source;
  CopyField(source.RefName1, "l1");
  CopyField(source.RefName2, "l2");
  // A 1e-9 radius comes through unchanged, unlike the 4e-9 LabelOffset of MDrew above.
  source.Radius = 1e-9;
  source.Side1 = 1;
  source.Side2 = 0;
  MAngle copy(source);
  EXPECT_STREQ(copy.RefName2, "l2");
  EXPECT_EQ(copy.Radius, 1e-9);
  EXPECT_EQ(copy.Side1, 1);
  EXPECT_EQ(copy.Side2, 0);
}

TEST(DimensionsTest, OverlongTextsAreCutToTheirFields) {
  MMeasure source;
  // memset leaves no terminating zero, yet each copied text still ends within its field, so 99 and
  // 255 characters remain.
  memset(source.RefName2, 'r', sizeof source.RefName2);
  memset(source.Text3, 't', sizeof source.Text3);
  MMeasure copy(source);
  EXPECT_EQ(strlen(copy.RefName2), 99u);
  EXPECT_EQ(strlen(copy.Text3), 255u);
}

}  // namespace
