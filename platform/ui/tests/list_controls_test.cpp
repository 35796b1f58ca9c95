// String grid, check list box and status bar.
#include <gtest/gtest.h>

#include "platform_ui/check_list_box.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/string_grid.h"

namespace {

// SetCell and Cells take the column first and the row second, the reverse of item(row, column), so
// SetCell(2, 1) and item(1, 2) are the same cell. Row 0 and column 0 are fixed and not editable.
TEST(StringGrid, CellsFollowTheGridSizeAndFixedCellsAreNotEditable) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(2);
  grid.SetCell(2, 1, QStringLiteral("G81"));
  // Writing outside the grid is ignored, and reading there gives an empty string.
  grid.SetCell(5, 5, QStringLiteral("outside"));
  EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("G81"));
  EXPECT_EQ(grid.Cells(5, 5), QString());
  EXPECT_FALSE(grid.item(0, 2)->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_FALSE(grid.item(1, 0)->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_TRUE(grid.item(1, 2)->flags().testFlag(Qt::ItemIsEditable));

  // Growing the row count keeps existing cells and gives the new rows empty texts.
  grid.SetRowCount(4);
  EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("G81"));
  EXPECT_EQ(grid.Cells(2, 3), QString());
  grid.SetSelection(2, 3);
  EXPECT_EQ(grid.SelectionLeft(), 2);
  EXPECT_EQ(grid.SelectionTop(), 3);
}

TEST(StringGrid, AHeaderWidensItsColumnAndOtherCellsDoNot) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(2);
  for (int col = 0; col < 3; ++col) {
    grid.setColumnWidth(col, 20);
  }
  const int narrow = grid.columnWidth(1);  // the header view's least width may be more
  const QString header = QStringLiteral("直径 diameter");
  // Text in the fixed row widens its column to fit, and so does "12" in fixed column 0. A long
  // text in a data cell leaves column 1 at its narrow width.
  grid.SetCell(2, 0, header);
  grid.SetCell(1, 1, QStringLiteral("a long text in a data cell"));
  grid.SetCell(0, 1, QStringLiteral("12"));
  EXPECT_GE(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(header));
  EXPECT_EQ(grid.columnWidth(1), narrow);
  EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(QStringLiteral("12")));

  grid.setColumnWidth(2, 500);
  grid.SetCell(2, 0, QStringLiteral("Z"));
  EXPECT_EQ(grid.columnWidth(2), 500);  // a wider column keeps its width
}

TEST(CheckListBox, OnlyTheUsersToggleRaisesClickCheck) {
  TCheckListBox list;
  int toggles = 0;
  list.OnClickCheck = [&](QObject*) { ++toggles; };
  list.AddItem(QStringLiteral("a"));
  list.AddItem(QStringLiteral("b"));
  // SetChecked and SetItemText raise no OnClickCheck. A check-state change made on the item
  // itself, as a user toggle would make it, raises it once.
  list.SetChecked(1, true);
  list.SetItemText(0, QStringLiteral("c"));
  EXPECT_EQ(toggles, 0);
  EXPECT_TRUE(list.Checked(1));
  EXPECT_FALSE(list.Checked(0));
  // An index past the end reads as unchecked.
  EXPECT_FALSE(list.Checked(7));
  EXPECT_EQ(list.ItemText(0), QStringLiteral("c"));

  list.item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(toggles, 1);

  list.SetItemIndex(1);
  EXPECT_EQ(list.ItemIndex(), 1);
  // An out-of-range index clears the selection, so ItemIndex reads -1.
  list.SetItemIndex(5);
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(StatusBar, PanelsHoldTheirTexts) {
  // Two widths give two panels, indexed from 0. Index 2 is past the end, so setting it is ignored
  // and reading it gives an empty string.
  TStatusBar bar({50, 80}, true);
  bar.SetPanelText(1, QStringLiteral("x"));
  bar.SetPanelText(2, QStringLiteral("none"));
  EXPECT_EQ(bar.PanelCount(), 2);
  EXPECT_EQ(bar.PanelText(1), QStringLiteral("x"));
  EXPECT_EQ(bar.PanelText(2), QString());
}

}  // namespace
