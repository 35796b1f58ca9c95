/*
 * Tests TRadioGroup. Item past the last index gives an empty string. SetItemIndex clamps a high
 * index to the last item and turns a negative one into -1. Items fill each column from the top
 * before the next column. A click on a button sets the index. SetItems rebuilds the buttons and
 * clears the selection.
 */
#include "platform_ui/radio_group.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QRadioButton>
#include <vector>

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
  // Worked cases with three items: 7 becomes 2 and -5 becomes -1, while 0 to 2 stay as set.
  for (Case c : {Case{1, 1}, Case{7, 2}, Case{0, 0}, Case{-1, -1}, Case{2, 2}, Case{-5, -1}}) {
    group.SetItemIndex(c.set);
    EXPECT_EQ(group.ItemIndex(), c.index) << c.set;
  }
}

// Row and column of each item in the group's layout.
std::vector<std::pair<int, int>> Cells(const TRadioGroup& group) {
  // The cells come out in findChildren order, which the expected lists take to be the order of the
  // items.
  const auto* grid = qobject_cast<const QGridLayout*>(group.layout());
  std::vector<std::pair<int, int>> cells;
  for (QRadioButton* button : group.findChildren<QRadioButton*>()) {
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(grid->indexOf(button), &row, &col, &rowSpan, &colSpan);
    cells.emplace_back(row, col);
  }
  return cells;
}

TEST(RadioGroup, ColumnsFillFromTheTop) {
  using Cell = std::pair<int, int>;
  struct Case {
    int items, columns;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {3, 1, {{0, 0}, {1, 0}, {2, 0}}},
      {3, 3, {{0, 0}, {0, 1}, {0, 2}}},
      {8, 4, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}},
      {7, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {2, 5, {{0, 0}, {0, 1}}},  // more columns than items: one row
      {2, 0, {{0, 0}, {1, 0}}},  // no columns: one
  };
  for (const Case& c : cases) {
    QStringList items;
    for (int i = 0; i < c.items; ++i) {
      items.append(QString::number(i));
    }
    TRadioGroup group("G", items, nullptr, c.columns);
    EXPECT_EQ(Cells(group), c.cells) << c.items << " items in " << c.columns << " columns";
  }
}

TEST(RadioGroup, ClickingAButtonChangesTheIndex) {
  TRadioGroup group("R", {"I,J", "R"});
  // With no button checked, each click below is a change that the index must follow.
  group.SetItemIndex(-1);
  group.findChildren<QRadioButton*>()[1]->click();
  EXPECT_EQ(group.ItemIndex(), 1);
  group.findChildren<QRadioButton*>()[0]->click();
  EXPECT_EQ(group.ItemIndex(), 0);
}

TEST(RadioGroup, NewItemsReplaceTheOldOnesAndClearTheSelection) {
  TRadioGroup group("Dir", {"a", "b", "c"});
  group.SetItemIndex(2);
  group.SetItems({"x", "y"});
  EXPECT_EQ(group.Count(), 2);
  EXPECT_EQ(group.Item(0), "x");
  EXPECT_EQ(group.ItemIndex(), -1);
  // The old buttons are no longer children of the group, so index 1 below is the button for "y".
  EXPECT_EQ(group.findChildren<QRadioButton*>().size(), 2);
  group.findChildren<QRadioButton*>()[1]->click();
  EXPECT_EQ(group.ItemIndex(), 1);
}

}  // namespace
