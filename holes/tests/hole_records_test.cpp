/*
 * Checks the defaults of the hole records, how tool steps and machinings behave when copied, how
 * MARRY keeps its contents when it grows, and which parts of a work record ClearWork resets. Each
 * test builds records directly and compares their fields, with no files involved.
 */
#include <gtest/gtest.h>

#include "holes/hole_records.h"

namespace {

// Pins the values a fresh step, machining and work record start with, so later tests can leave
// these fields unset and still know what they hold.
TEST(HoleRecords, ConstructWithTheirDefaults) {
  TTOOLAT step;
  EXPECT_EQ(step.Id, -1);
  EXPECT_EQ(step.T, 1);
  EXPECT_EQ(step.Type, 1);
  EXPECT_EQ(step.D, 1);
  EXPECT_EQ(step.Spare, 0);
  EXPECT_EQ(step.Name, "Tool");
  EXPECT_EQ(step.Diameter, 0);
  EXPECT_EQ(step.Code, "G81Z?R?F?M8");
  EXPECT_EQ(step.S, 1000);
  EXPECT_EQ(step.F, 40.0);
  EXPECT_EQ(step.R, 1.0);
  EXPECT_EQ(step.Q, 2.0);
  EXPECT_EQ(step.P, 0);
  EXPECT_EQ(step.M, -1);
  EXPECT_FALSE(step.AddR1);
  EXPECT_FALSE(step.Done);
  EXPECT_EQ(step.Merge, 0);

  THOLE hole;
  EXPECT_EQ(hole.Drilling.Kind, 0);
  EXPECT_EQ(hole.Drilling.CallNo, 100);
  EXPECT_EQ(hole.Drilling.Name, "DRILLING");
  EXPECT_EQ(hole.Drilling.Steps.Count, 0);
  EXPECT_EQ(hole.Drilling.Steps.Step, 5);
  EXPECT_EQ(hole.Points.Count, 0);
  EXPECT_FALSE(hole.Checked);

  WORK work;
  EXPECT_EQ(work.Post.FileName, "default.ncd");
  EXPECT_EQ(work.Post.CStart, "M6;N?G90G00X0Y0T?;G43ZINIH?M1(TOOL);");
  EXPECT_EQ(work.Post.Initz, 100.0);
  EXPECT_TRUE(work.Post.Par);
  EXPECT_TRUE(work.Post.dec3);
  EXPECT_TRUE(work.Post.sametoolpacking);
  EXPECT_FALSE(work.Post.macrodecode);
  EXPECT_EQ(work.Post.NCount, 10);
  EXPECT_EQ(work.CurrentN, 0);
  EXPECT_FALSE(work.Modified);
}

// Spare is set to 7 on the source, yet the copy constructor and MARRY::Assign are both expected to
// give 0, while T, Code, Done and Merge carry over.
TEST(HoleRecords, ToolStepCopiesLeaveTheSpareIntegerAtZero) {
  TTOOLAT source;
  source.Spare = 7;
  source.T = 12;
  source.Code = "G83Z?R?Q?F?";
  source.Done = true;
  source.Merge = 2;

  TTOOLAT constructed(source);
  EXPECT_EQ(constructed.Spare, 0);
  EXPECT_EQ(constructed.T, 12);
  EXPECT_EQ(constructed.Code, "G83Z?R?Q?F?");
  EXPECT_TRUE(constructed.Done);
  EXPECT_EQ(constructed.Merge, 2);

  MARRY<TTOOLAT> steps;
  for (int i = 0; i < 6; ++i) {
    steps.Add(source);
  }
  MARRY<TTOOLAT> copy;
  copy.Assign(steps);
  for (int i = 0; i < 6; ++i) {
    // Add stores copies as well, so the stored steps already show Spare 0 and not the source's 7.
    EXPECT_EQ(steps.Data[i].Spare, 0);
    EXPECT_EQ(copy.Data[i].Spare, 0);
    EXPECT_EQ(copy.Data[i].T, 12);
  }
}

// Five adds fill a capacity of 5; the sixth Add must double it to 10 and move the first five
// machinings with their steps, positions and Checked marks intact.
TEST(HoleRecords, GrowingTheMachiningsKeepsCheckMarksAndContents) {
  MARRY<THOLE> holes;
  for (int i = 0; i < 5; ++i) {
    THOLE hole;
    hole.Drilling.CallNo = 100 + i;
    hole.Drilling.Steps.Add(TTOOLAT());
    hole.Points.Add(LPoint(i, 2 * i));
    holes.Add(hole);
    // Checked is set on the stored element after Add, so the later check tests the move during
    // growth and not the copy made by Add.
    holes.Data[i].Checked = i % 2 == 0;
    holes.Data[i].HasPoints = true;
  }
  ASSERT_EQ(holes.Capacity, 5);
  holes.Add(THOLE());
  EXPECT_EQ(holes.Capacity, 10);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(holes.Data[i].Checked, i % 2 == 0) << i;
    EXPECT_EQ(holes.Data[i].Drilling.CallNo, 100 + i);
    EXPECT_EQ(holes.Data[i].Drilling.Steps.Count, 1);
    EXPECT_EQ(holes.Data[i].Points.Data[0].y, 2 * i);
  }
  EXPECT_FALSE(holes.Data[5].Checked);
}

// Copying a machining is expected to turn an x of 5e-9 into exactly 0.0 and to reset HasPoints to
// false.
TEST(HoleRecords, MachiningCopiesSnapPositionsAndDropHasPoints) {
  THOLE source;
  source.Points.Add(LPoint(1, 2));
  source.Points.Data[0].x = 5e-9;
  source.HasPoints = true;
  THOLE copy(source);
  EXPECT_EQ(copy.Points.Data[0].x, 0.0);
  EXPECT_FALSE(copy.HasPoints);
}

// ClearWork empties the machinings, down to a capacity of 0, and the tools, and clears FileName
// and Modified; CalName, the machinings' FileName and the post settings stay as they were.
TEST(HoleRecords, ClearWorkEmptiesMachiningsAndToolsOnly) {
  WORK work;
  work.Holes.Items.Add(THOLE());
  work.Holes.FileName = "a.tools";
  work.Tools.Items.Add(TTOOL());
  work.FileName = "a.ancad";
  work.CalName = "a.cal";
  work.Modified = true;
  work.Post.Initz = 50;
  ClearWork(work);
  EXPECT_EQ(work.Holes.Items.Count, 0);
  EXPECT_EQ(work.Holes.Items.Capacity, 0);
  EXPECT_EQ(work.Tools.Items.Count, 0);
  EXPECT_EQ(work.FileName, "");
  EXPECT_FALSE(work.Modified);
  EXPECT_EQ(work.CalName, "a.cal");
  EXPECT_EQ(work.Holes.FileName, "a.tools");
  EXPECT_EQ(work.Post.Initz, 50);
}

}  // namespace
