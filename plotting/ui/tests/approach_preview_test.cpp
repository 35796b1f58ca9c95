// The previews of the approach tools under the cursor.
#include <QLineEdit>
#include <QToolButton>

#include "drawing_fixtures.h"
#include "plotting_ui/field_number.h"
#include "trim_tab_fixture.h"

namespace {

class ApproachToolPreviews : public TrimTab {
 protected:
  ApproachToolPreviews() {
    AddSegment(Cal, -100, 0, 100, 0, "edge");
    AddPoint(Cal, 20, 0, "corner");
  }
};

TEST_F(ApproachToolPreviews, TheArcPreviewKeepsItsReferenceOverEmptySpace) {
  Bind();
  Frame.TBAprochR->setChecked(true);
  MoveTo(40, -2);
  EXPECT_TRUE(Frame.PreviewShown);
  EXPECT_EQ(Frame.AprochKind, 0);
  EXPECT_EQ(Frame.AprochSide, -1);
  EXPECT_EQ(Frame.PickPoint.x, 40);
  EXPECT_EQ(Frame.AprochCursor.y, -2);
  EXPECT_EQ(ColourAt(-50, 0), clRed);              // the reference
  EXPECT_GT(CountNear(44.33, -2.5, 1, clRed), 0);  // the entry arc
  MoveTo(40, 60);
  EXPECT_EQ(Frame.PickPoint.x, 40);
  EXPECT_EQ(Frame.AprochSide, 1);
  EXPECT_FALSE(Frame.PreviewShown);
  EXPECT_EQ(ColourAt(-50, 0), clSilver);
}

// An approach length that is no number marks its field; the arc preview then finds the
// reference only, the line preview nothing.
TEST_F(ApproachToolPreviews, ALengthThatIsNoNumberMarksTheField) {
  Bind();
  Frame.Edit5->setText("five");
  Frame.TBAprochR->setChecked(true);
  MoveTo(40, 2);
  EXPECT_TRUE(IsFieldMarked(*Frame.Edit5));
  EXPECT_EQ(Frame.AprochKind, 0);
  EXPECT_EQ(Frame.PickPoint.x, 0);
  Frame.TBAprochR->setChecked(false);
  Frame.TBAprochL->setChecked(true);
  Frame.AprochKind = 1;
  MoveTo(22, 1);
  EXPECT_EQ(Frame.AprochKind, 1);
  Frame.Edit5->setText("5");
  MoveTo(22, 1);
  EXPECT_FALSE(IsFieldMarked(*Frame.Edit5));
  EXPECT_EQ(Frame.AprochKind, 0);
}

// The line preview shows the range on both sides of the drawing point; its end on the cursor's
// side becomes the marker, which a click picks.
TEST_F(ApproachToolPreviews, TheLinePreviewMarksTheRangesEndOnTheCursorsSide) {
  Bind();
  Frame.TBAprochL->setChecked(true);
  MoveTo(22, 1);
  EXPECT_STREQ(Frame.PickPoint.Name, "corner");
  EXPECT_EQ(Frame.MarkPoint.x, 25);
  EXPECT_EQ(ColourAt(17, 0), clRed);
  MoveTo(18, 1);
  EXPECT_EQ(Frame.MarkPoint.x, 15);
  // A click away from the corner, on the marker, adds the corner through the approach.
  ClickAt(15, 1);
  EXPECT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_FALSE(Frame.TBAprochL->isChecked());
}

}  // namespace
