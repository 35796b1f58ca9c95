// The path tab's lists: their rows, the entry clicked and the point typed in.
#include <QListWidget>
#include <QToolButton>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "platform_ui/check_list_box.h"
#include "view/draw_frame.h"

namespace {

class Lists : public PathTab {
 protected:
  // The drawing gets p0, p1 and ring in that order, so olist rows 0, 1 and 2 are p0, p1 and ring
  // throughout the tests.
  Lists() {
    AddPoint(Cal, -100, 100, "p0");
    AddPoint(Cal, 100, 100, "p1");
    AddCircle(Cal, 100, -100, 20, "ring");
    Now.StarPoint = Pt(180, -180, "start");
  }
  // Selects a row of a list and clicks it.
  void Click(QListWidget* list, int row) {
    // The current row is set first because the handler acts on the selection; with no row selected
    // it does nothing, as NothingSelectedDoesNothingNotEvenARedraw checks.
    list->setCurrentRow(row);
    Frame.listClick(list);
  }
  void DoubleClick(QListWidget* list, int row) {
    list->setCurrentRow(row);
    Frame.listDblClick(list);
  }

  // Names passed to the ShowPointInfo and ShowCircleInfo hooks, in the order the rows were
  // double-clicked.
  std::vector<std::string> Shown;
};

TEST_F(Lists, RowsOfTheDrawingAndThePath) {
  Now.Points.Add(Pt(100, 100, "p1"));
  Now.Points.Add(Pt(5, 5, "loose"));
  AddBlock(Straight(0, 0, 5, 5), "G1Start,loose");
  Host.AnswerMessage(mrNo);  // stay in the geometry mode
  Bind();
  Frame.CircleClip->setChecked(true);
  Frame.FillLists();
  EXPECT_EQ(Rows(*Frame.olist), (std::vector<std::string>{"p0", "p1", "ring"}));
  // In the geometry mode only p1, which the path's points also hold, is ticked in olist.
  EXPECT_FALSE(Frame.olist->Checked(0));
  EXPECT_TRUE(Frame.olist->Checked(1));
  EXPECT_EQ(Rows(*Frame.blist), (std::vector<std::string>{"p1", "loose"}));
  EXPECT_EQ(Rows(*Frame.tlist), std::vector<std::string>{"G1Start,loose"});

  // In the Trim mode the same rows come back with p1 unticked.
  Now.Mode = PlotModeTrim;
  Frame.FillLists();
  EXPECT_FALSE(Frame.olist->Checked(1));
}

TEST_F(Lists, AClickedRowIsHighlightedByKind) {
  Bind();
  Now.Points.Add(Pt(-150, -150, "a"));
  AddBlock(Straight(-150, -150, -50, -150), "G1Start,a");
  Frame.CircleClip->setChecked(true);
  Frame.FillLists();
  Click(Frame.olist, 1);
  EXPECT_GT(CountNear(100, 100, 1, clAqua), 0);
  Click(Frame.olist, 2);
  // (120, -100) lies on the ring, 20 to the right of its centre at (100, -100).
  EXPECT_GT(CountNear(120, -100, 1, clAqua), 0);
  Click(Frame.blist, 0);
  EXPECT_GT(CountNear(-150, -150, 1, clYellow), 0);
  Click(Frame.tlist, 0);
  // (-100, -150) is the midpoint of the block from (-150, -150) to (-50, -150).
  EXPECT_EQ(ColourAt(-100, -150), clRed);
}

TEST_F(Lists, ADoubleClickShowsTheEntityOfTheRow) {
  Bind();
  Now.Points.Add(Pt(-150, -150, "a"));
  Frame.ShowPointInfo = [this](const MPoint& p) { Shown.push_back(p.Name); };
  Frame.ShowCircleInfo = [this](const MCircle& c) { Shown.push_back(c.Name); };
  Frame.CircleClip->setChecked(true);
  Frame.FillLists();
  DoubleClick(Frame.olist, 0);
  DoubleClick(Frame.olist, 2);
  DoubleClick(Frame.blist, 0);
  EXPECT_EQ(Shown, (std::vector<std::string>{"p0", "ring", "a"}));

  // A row whose entity went away since the lists were filled shows nothing.
  Cal.Circles.Clear();
  // Row 2 still reads ring, but Cal has no circle left, so Shown stays at three names.
  DoubleClick(Frame.olist, 2);
  EXPECT_EQ(Shown.size(), 3u);
}

TEST_F(Lists, NothingSelectedDoesNothingNotEvenARedraw) {
  Bind();
  // Clearing to black first makes any redraw show up at (30, 30).
  Frame.DrawFrame1->DrawBox1->Cls(clBlack);
  Frame.listClick(Frame.blist);
  Frame.listDblClick(Frame.tlist);
  EXPECT_EQ(ColourAt(30, 30), clBlack);
}

TEST_F(Lists, ATypedPointJoinsTheDrawingAndTheList) {
  Bind();
  int snapshots = 0;
  Frame.PushCalHistory = [&snapshots] { ++snapshots; };
  // A refused prompt adds nothing: Cal keeps its two points and no history snapshot is taken.
  Frame.AskPoint = [](LPoint&) { return false; };
  Frame.PointBill(nullptr);
  EXPECT_EQ(Cal.Points.Count, 2);
  EXPECT_EQ(snapshots, 0);

  // The prompt opens at (0, 0); the test types (12.5, -3) and accepts it.
  Frame.AskPoint = [](LPoint& p) {
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    p.x = 12.5;
    p.y = -3;
    return true;
  };
  Frame.PointBill(nullptr);
  ASSERT_EQ(Cal.Points.Count, 3);
  EXPECT_EQ(Cal.Points.Data[2].x, 12.5);
  EXPECT_STREQ(Cal.Points.Data[2].Name, "point0");
  EXPECT_EQ(Rows(*Frame.olist).back(), "point0");
  // Only the accepted point took a snapshot, so the count is 1.
  EXPECT_EQ(snapshots, 1);
  EXPECT_GT(CountNear(12.5, -3, 1, clSilver), 0);
}

}  // namespace
