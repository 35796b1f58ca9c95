// The cursor snaps onto a small circle's outline where it is, not onto the far side: a circle of
// radius 0.5 mm with the aperture of 4 mm, the cursor at (0, 0) on its outline, the circle on
// every side of it, with and without circle centres.
#include <QCheckBox>
#include <QToolButton>
#include <string>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "platform_ui/status_bar.h"

namespace {

class OutlineSnap : public PathTab {
 protected:
  // The path's start point, which the snap takes before anything else, lies out of the way.
  OutlineSnap() { Now.StarPoint = Pt(-200, -200, "start"); }
};

TEST_F(OutlineSnap, TheCursorStaysOnTheOutlineOfASmallCircle) {
  const struct { double X, Y; } centres[] = {{-0.5, 0}, {0.5, 0}, {0, 0.5}, {0, -0.5}};
  for (const auto& c : centres) {
    Cal.Circles.Clear();
    AddCircle(Cal, c.X, c.Y, 0.5, "hole");
    Bind();
    Frame.MPClip->setChecked(true);
    for (bool centresToo : {false, true}) {
      Frame.CircleClip->setChecked(centresToo);
      MoveTo(0, 0);
      EXPECT_EQ(Frame.StatusBar1->PanelText(1).toStdString(), "x0.000000 y0.000000")
          << c.X << "," << c.Y << (centresToo ? " with centres" : "");
    }
  }
}

}  // namespace
