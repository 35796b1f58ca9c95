#include "platform_ui/tool_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform_ui/control_bar.h"

namespace {

class Control : public QWidget {
 public:
  Control(int width, int height) : Hint(width, height) {}
  QSize sizeHint() const override { return Hint; }
  QSize minimumSizeHint() const override { return Hint; }

 private:
  QSize Hint;
};

// Five controls of 100 to 180 pixels, 20 to 28 high.
struct Bar {
  TToolBar Tools;
  std::vector<Control*> Controls;
  std::vector<QAction*> Actions;
  Bar() {
    for (int i = 0; i < 5; ++i) {
      Controls.push_back(new Control(100 + 20 * i, 20 + 2 * i));
      Actions.push_back(Tools.addWidget(Controls.back()));
    }
    Tools.show();
  }
  void Resize(int width) { Tools.resize(width, Tools.heightForWidth(width)); }
  // Each row starts at the left edge.
  int Rows() const {
    return static_cast<int>(std::count_if(Controls.begin(), Controls.end(), [](const Control* c) {
      return c->isVisible() && c->x() == 0;
    }));
  }
};

// Every shown control lies wholly inside the bar, apart from the others, and is as wide as it
// wants to be unless the bar itself is narrower.
void ExpectAllReachable(const Bar& bar) {
  const QRect inside = bar.Tools.rect();
  for (size_t i = 0; i < bar.Controls.size(); ++i) {
    const Control* control = bar.Controls[i];
    if (!bar.Actions[i]->isVisible()) {
      EXPECT_FALSE(control->isVisible());
      continue;
    }
    ASSERT_TRUE(control->isVisible()) << i;
    EXPECT_TRUE(inside.contains(control->geometry())) << i;
    EXPECT_EQ(control->width(), std::min(control->sizeHint().width(), inside.width())) << i;
    for (size_t j = i + 1; j < bar.Controls.size(); ++j) {
      if (bar.Controls[j]->isVisible()) {
        EXPECT_FALSE(control->geometry().intersects(bar.Controls[j]->geometry())) << i << j;
      }
    }
  }
}

TEST(ToolBar, ControlsWrapOntoRowsInsteadOfBeingHidden) {
  const struct {
    int Width;
    int Rows;
  } cases[] = {{1000, 1}, {500, 2}, {290, 4}, {190, 5}, {120, 5}};
  Bar bar;
  EXPECT_EQ(bar.Tools.minimumSizeHint().width(), 180);
  for (const auto& c : cases) {
    bar.Resize(c.Width);
    EXPECT_EQ(bar.Rows(), c.Rows) << c.Width;
    ExpectAllReachable(bar);
    // The bar is exactly as high as its rows.
    int bottom = 0;
    for (const Control* control : bar.Controls) {
      bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    EXPECT_EQ(bar.Tools.height(), bottom) << c.Width;
  }
  EXPECT_GT(bar.Tools.heightForWidth(300), bar.Tools.heightForWidth(1000));
}

// A control is centred in its row.
TEST(ToolBar, AControlSitsInTheMiddleOfItsRow) {
  Bar bar;
  bar.Resize(1000);
  const int rowHeight = bar.Tools.height();
  EXPECT_EQ(rowHeight, 28);
  EXPECT_EQ(bar.Controls[0]->geometry().center().y(), bar.Controls[4]->geometry().center().y());
}

// A control held narrower than it would like (an edit with a maximum width) leaves no gap.
TEST(ToolBar, AControlTakesNoMoreThanItsMaximumWidth) {
  Bar bar;
  bar.Controls[0]->setMaximumWidth(60);
  bar.Resize(1000);
  const auto gapAfter = [&bar](int i) {
    return bar.Controls[i + 1]->x() - bar.Controls[i]->geometry().right() - 1;
  };
  EXPECT_EQ(bar.Controls[0]->width(), 60);
  EXPECT_EQ(gapAfter(0), gapAfter(1));
}

TEST(ToolBar, AHiddenActionHidesItsControlAndFreesItsPlace) {
  Bar bar;
  bar.Resize(1000);
  const int secondX = bar.Controls[1]->x();
  bar.Actions[1]->setVisible(false);
  EXPECT_FALSE(bar.Controls[1]->isVisible());
  EXPECT_EQ(bar.Controls[2]->x(), secondX);
  ExpectAllReachable(bar);
  bar.Actions[1]->setVisible(true);
  EXPECT_TRUE(bar.Controls[1]->isVisible());
  EXPECT_EQ(bar.Controls[1]->x(), secondX);
}

TEST(ToolBar, SeparatorsAndPlainActionsGetTheirOwnControls) {
  TToolBar bar;
  QAction* separator = bar.addSeparator();
  QAction plain(QStringLiteral("plain"));
  bar.addAction(&plain);
  auto* line = qobject_cast<QFrame*>(bar.widgetForAction(separator));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->frameShape(), QFrame::VLine);
  auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(&plain));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->defaultAction(), &plain);
  bar.show();
  bar.resize(200, bar.heightForWidth(200));
  // The separator runs the height of its row.
  EXPECT_EQ(line->height(), bar.height());

  bar.removeAction(&plain);
  EXPECT_EQ(bar.widgetForAction(&plain), nullptr);
  EXPECT_EQ(bar.findChildren<QToolButton*>().size(), 0);
}

// A control added to the bar goes back to its action when the action leaves the bar.
TEST(ToolBar, ARemovedControlIsGivenBackNotDestroyed) {
  Bar bar;
  bar.Resize(1000);
  bar.Tools.removeAction(bar.Actions[0]);
  EXPECT_EQ(bar.Tools.widgetForAction(bar.Actions[0]), nullptr);
  EXPECT_EQ(bar.Controls[0]->parentWidget(), nullptr);
  EXPECT_EQ(bar.Controls[1]->x(), 0);
}

// Where the bar is a band of a control bar, the band gets the height of its wrapped rows.
TEST(ToolBar, AControlBarGivesAWrappingBandTheHeightOfItsRows) {
  auto* band = new TToolBar;
  std::vector<Control*> controls;
  for (int i = 0; i < 4; ++i) {
    controls.push_back(new Control(100, 20));
    band->addWidget(controls.back());
  }
  TControlBar bar({band});
  bar.show();
  EXPECT_EQ(bar.minimumSizeHint().width(), 100);
  bar.resize(250, bar.heightForWidth(250));
  EXPECT_EQ(band->width(), 250);
  EXPECT_EQ(band->height(), band->heightForWidth(250));
  EXPECT_EQ(bar.height(), band->height());
  for (const Control* control : controls) {
    EXPECT_TRUE(band->rect().contains(control->geometry()));
  }
}

// In a window's layout the bar is given the height of its rows, and a window no narrower than
// the widest control.
TEST(ToolBar, ALayoutGivesTheBarTheHeightOfItsRows) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tools = new TToolBar;
  for (int i = 0; i < 4; ++i) {
    tools->addWidget(new Control(150, 24));
  }
  layout->addWidget(tools);
  layout->addStretch();
  window.resize(320, 400);
  window.show();
  EXPECT_EQ(tools->height(), tools->heightForWidth(320));
  EXPECT_GT(tools->height(), 24);
  window.resize(100, 400);
  layout->activate();
  EXPECT_GE(window.width(), 150);
  window.resize(1000, 400);
  layout->activate();
  EXPECT_EQ(tools->height(), 24);
}

}  // namespace
