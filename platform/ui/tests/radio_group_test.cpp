#include "platform_ui/radio_group.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace {

TEST(RadioGroup, StartsWithoutASelection) {
  TRadioGroup group("Loop", {"WHILE-END", "GOTO-IF"});
  EXPECT_EQ(group.Count(), 2);
  EXPECT_EQ(group.Item(1), "GOTO-IF");
  EXPECT_EQ(group.Item(2), QString());
  EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(RadioGroup, IndexPastTheLastChecksTheLastAndNegativeChecksNone) {
  TRadioGroup group("Z", {"a", "b", "c"});
  struct Case {
    int set, index;
  };
  for (Case c : {Case{1, 1}, Case{7, 2}, Case{0, 0}, Case{-1, -1}, Case{2, 2}, Case{-5, -1}}) {
    group.SetItemIndex(c.set);
    EXPECT_EQ(group.ItemIndex(), c.index) << c.set;
  }
}

TEST(RadioGroup, ClickingAButtonChangesTheIndex) {
  TRadioGroup group("R", {"I,J", "R"});
  group.SetItemIndex(-1);
  group.findChildren<QRadioButton*>()[1]->click();
  EXPECT_EQ(group.ItemIndex(), 1);
  group.findChildren<QRadioButton*>()[0]->click();
  EXPECT_EQ(group.ItemIndex(), 0);
}

}  // namespace
