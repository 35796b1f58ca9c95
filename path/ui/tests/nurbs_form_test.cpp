// The NURBS dialog driven through its handlers with a scripted dialog host.
#include "path_ui/nurbs_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTableWidget>
#include <vector>

#include "platform_ui/scripted_dialog_host.h"

namespace {

class FormNurbsTest : public testing::Test {
 protected:
  FormNurbsTest() : Host(Scripted) {
    for (int i = 0; i < 6; ++i) {
      // Point i lies at (i, i % 2), so the six control points zigzag between y = 0 and y = 1.
      Spline.Spline::Points.Add(LPoint(i, i % 2));
    }
    Spline.BDegree = 3;
    // Ready starts at 1 so that each test can see SetSpline or a store reset it to 0.
    Spline.Points.Ready = 1;
    // Counts every change the form reports, so the tests can check that a store redraws exactly
    // once and a refused store never does.
    Form.OnSplineChanged = [this](QObject*) { ++Redraws; };
  }

  // Copies Count doubles from Data, so that whole lists compare with EXPECT_EQ and print on
  // failure.
  static std::vector<double> Values(const LDatas& list) {
    return std::vector<double>(list.Data, list.Data + list.Count);
  }
  // Takes the column before the row, the reverse of QTableWidget::item; a cell with no item reads
  // as an empty string.
  static QString Cell(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item != nullptr ? item->text() : QString();
  }
  // Writes column 1, the value column; column 0 holds each row's index and row 0 the header, so
  // value i sits in row i + 1.
  static void SetCell(QTableWidget* grid, int row, const QString& text) {
    grid->setItem(row, 1, new QTableWidgetItem(text));
  }

  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  MSpline Spline;
  TFormNurbs Form;
  int Redraws = 0;
};

// Empty lists are filled: six weights of 1 and 6 + 3 + 1 = 10 knots, with 4 zeros, then 1 and 2,
// then 4 copies of 6 - 3 = 3. Each grid has one header row plus one row per value, so 7 and 11
// rows; knot row 6 is index 5, whose value is 2.
TEST_F(FormNurbsTest, NewListsForSixPointsOfDegreeThree) {
  Form.SetSpline(&Spline);
  EXPECT_EQ(Form.windowTitle(), "NubusWeight");
  EXPECT_EQ(Values(Spline.Weights), std::vector<double>(6, 1.0));
  EXPECT_EQ(Values(Spline.Knots), (std::vector<double>{0, 0, 0, 0, 1, 2, 3, 3, 3, 3}));
  EXPECT_EQ(Spline.Points.Ready, 0);
  ASSERT_EQ(Form.StringGrid->rowCount(), 7);
  EXPECT_EQ(Cell(Form.StringGrid, 1, 0), "weight");
  EXPECT_EQ(Cell(Form.StringGrid, 0, 6), "6");
  EXPECT_EQ(Cell(Form.StringGrid, 1, 6), "1");
  ASSERT_EQ(Form.StringGrid1->rowCount(), 11);
  EXPECT_EQ(Cell(Form.StringGrid1, 1, 0), "knot");
  EXPECT_EQ(Cell(Form.StringGrid1, 0, 10), "10");
  EXPECT_EQ(Cell(Form.StringGrid1, 1, 6), "2");
  EXPECT_EQ(Form.Spline, &Spline);
}

// Six weights and ten knots already match six points of degree 3, so they are kept as they are;
// knot row 5 is index 4 and shows 0.5.
TEST_F(FormNurbsTest, ListsOfTheRightLengthsAreKept) {
  const std::vector<double> weights = {1, 2, 3, 4, 5, 6};
  const std::vector<double> knots = {0, 0, 0, 0, 0.5, 1, 2, 2, 2, 2};
  for (double w : weights) {
    Spline.Weights.Add(w);
  }
  for (double k : knots) {
    Spline.Knots.Add(k);
  }
  Form.SetSpline(&Spline);
  EXPECT_EQ(Values(Spline.Weights), weights);
  EXPECT_EQ(Values(Spline.Knots), knots);
  EXPECT_EQ(Cell(Form.StringGrid1, 1, 5), "0.5");
}

// The degree sets the knot count; a degree beyond the points gives no more knots than n would.
TEST_F(FormNurbsTest, KnotCountFollowsTheDegree) {
  struct Case {
    double degree;
    std::vector<double> knots;
  };
  // Degree 2 gives 6 + 2 + 1 = 9 knots ending at 6 - 2 = 4; a degree of 1e9 gives 6 + 6 + 1 = 13
  // knots, all zero.
  const std::vector<Case> cases = {
      {2, {0, 0, 0, 1, 2, 3, 4, 4, 4}},
      {2.5, {0, 0, 0, 1, 2, 3, 3, 3}},  // order 3 and last knot 3, both from 3.5
      {1e9, std::vector<double>(13, 0.0)},
  };
  for (const Case& c : cases) {
    // Only the knots are cleared, so that SetSpline rebuilds them; the six weights left from the
    // previous case have the right length and stay.
    Spline.Knots.Clear();
    Spline.BDegree = c.degree;
    Form.SetSpline(&Spline);
    EXPECT_EQ(Values(Spline.Knots), c.knots) << c.degree;
  }
}

TEST_F(FormNurbsTest, GridsGoBackIntoTheSpline) {
  Form.SetSpline(&Spline);
  // SetSpline has already set Ready to 0, so it is set back to 1 to see the store reset it.
  Spline.Points.Ready = 1;
  SetCell(Form.StringGrid, 3, "2.5");
  SetCell(Form.StringGrid1, 5, "0.75");
  // A click on the weight grid stores both grids: weight row 3 becomes index 2 and knot row 5
  // becomes index 4.
  Q_EMIT Form.StringGrid->cellClicked(3, 1);
  EXPECT_EQ(Spline.Weights.Data[2], 2.5);
  EXPECT_EQ(Spline.Knots.Data[4], 0.75);
  // Storing writes into the existing lists and never changes their length.
  EXPECT_EQ(Spline.Knots.Count, 10);
  EXPECT_EQ(Spline.Points.Ready, 0);
  EXPECT_EQ(Redraws, 1);
  // Leaving a grid reads it too.
  SetCell(Form.StringGrid, 1, "4");
  QFocusEvent leave(QEvent::FocusOut);
  // The focus leaves the knot grid, yet the weight edit in row 1 is stored as well: any exit reads
  // both grids.
  QCoreApplication::sendEvent(Form.StringGrid1, &leave);
  EXPECT_EQ(Spline.Weights.Data[0], 4);
  EXPECT_EQ(Redraws, 2);
  EXPECT_TRUE(Scripted.Messages.empty());
}

// A cell without a number, in either grid, shows the error and stores no cell of either grid:
// the spline keeps its lists and its curve. Corrected, the next exit stores them all.
TEST_F(FormNurbsTest, FaultyCellStoresNothing) {
  struct Case {
    // A pointer to member, so that one loop can put the bad cell in either grid.
    QTableWidget* TFormNurbs::*grid;
    int row;
    QString bad;
  };
  // The cases are a letter, an empty last weight row and a comma decimal, which is refused just
  // like a letter.
  const std::vector<Case> cases = {{&TFormNurbs::StringGrid, 3, "x"},
                                   {&TFormNurbs::StringGrid, 6, ""},
                                   {&TFormNurbs::StringGrid1, 2, "0,5"}};
  for (const Case& c : cases) {
    Form.SetSpline(&Spline);
    // The lists are copied after SetSpline, so the expected values include what the previous case
    // stored.
    const std::vector<double> weights = Values(Spline.Weights);
    const std::vector<double> knots = Values(Spline.Knots);
    Spline.Points.Ready = 1;
    Scripted.Messages.clear();
    Redraws = 0;
    // Good edits in both grids come before the bad cell, to show that they are held back too.
    SetCell(Form.StringGrid, 1, "7");
    SetCell(Form.StringGrid1, 10, "5");
    SetCell(Form.*c.grid, c.row, c.bad);
    Form.StringGridExit();
    ASSERT_EQ(Scripted.Messages.size(), 1u) << c.row;
    EXPECT_TRUE(Scripted.Messages[0].Text.contains("'" + c.bad + "'")) << c.row;
    EXPECT_EQ(Values(Spline.Weights), weights) << c.row;
    EXPECT_EQ(Values(Spline.Knots), knots) << c.row;
    EXPECT_EQ(Spline.Points.Ready, 1) << c.row;
    EXPECT_EQ(Redraws, 0) << c.row;

    SetCell(Form.*c.grid, c.row, "0.5");
    Form.StringGridExit();
    EXPECT_EQ(Scripted.Messages.size(), 1u) << c.row;
    EXPECT_EQ(Spline.Weights.Data[0], 7) << c.row;
    EXPECT_EQ(Spline.Knots.Data[9], 5) << c.row;
    // Row r of either grid is list index r - 1.
    EXPECT_EQ(((Form.*c.grid) == Form.StringGrid ? Spline.Weights : Spline.Knots).Data[c.row - 1],
              0.5)
        << c.row;
    EXPECT_EQ(Spline.Points.Ready, 0) << c.row;
    EXPECT_EQ(Redraws, 1) << c.row;
  }
}

// Once the drawing changed the dialog holds no spline: nothing is written any more.
TEST_F(FormNurbsTest, ForgetSplineLetsGo) {
  Form.SetSpline(&Spline);
  Spline.Points.Ready = 1;
  Form.ForgetSpline();
  EXPECT_EQ(Form.Spline, nullptr);
  // Both grids shrink to their header row.
  EXPECT_EQ(Form.StringGrid->rowCount(), 1);
  EXPECT_EQ(Form.StringGrid1->rowCount(), 1);
  // A row is added back so that the exit has a cell to read.
  Form.StringGrid->setRowCount(3);
  SetCell(Form.StringGrid, 1, "8");
  Form.StringGridExit();
  EXPECT_EQ(Values(Spline.Weights), std::vector<double>(6, 1.0));
  EXPECT_EQ(Spline.Points.Ready, 1);
  EXPECT_EQ(Redraws, 0);
}

}  // namespace
