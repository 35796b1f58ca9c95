// Every control of every tool bar of every tab can be reached in the real main window, at the
// screen widths machinists use.
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "app_ui/main_form.h"
#include "platform_ui/tool_bar.h"
#include "workbench_fixture.h"

namespace {

class ToolBarsOfTheMainWindow : public WorkbenchTest {
 protected:
  void SetUp() override {
    CreateSettingsKey();
    Start();
    SplashTimesOut();
  }
};

// The control lies wholly inside the window and nothing covers its middle.
void ExpectClickable(const QWidget& window, const QWidget& control, const QString& where) {
  const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
  EXPECT_TRUE(window.rect().contains(place)) << where.toStdString();
  const QWidget* hit = window.childAt(place.center());
  EXPECT_TRUE(hit == &control || control.isAncestorOf(hit)) << where.toStdString();
}

// Each shown action of the bar has its control shown and clickable, and the bar shows nothing
// else (no overflow button).
template <typename Bar>
void ExpectWholeBarReachable(const QWidget& window, Bar& bar, const QString& where) {
  std::vector<const QWidget*> controls;
  for (QAction* action : bar.actions()) {
    QWidget* control = bar.widgetForAction(action);
    if (!action->isVisible() || control == nullptr) {
      continue;
    }
    const QString name = where + QStringLiteral(" / ") + control->metaObject()->className() +
                         QStringLiteral(" ") + control->toolTip() + action->text();
    EXPECT_TRUE(control->isVisible()) << name.toStdString();
    if (control->isVisible()) {
      ExpectClickable(window, *control, name);
    }
    controls.push_back(control);
  }
  for (const QWidget* child : bar.template findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) {
      EXPECT_NE(std::find(controls.begin(), controls.end(), child), controls.end())
          << where.toStdString() << " shows " << child->metaObject()->className();
    }
  }
}

// The page's bars of the kind (found by their type, as the bars have no meta-object of their own).
template <typename Bar>
std::vector<Bar*> BarsOf(QWidget& page) {
  std::vector<Bar*> bars;
  for (QWidget* child : page.findChildren<QWidget*>()) {
    if (auto* bar = dynamic_cast<Bar*>(child)) {
      bars.push_back(bar);
    }
  }
  return bars;
}

// All bars of the page shown at once: the most room they can ever take.
template <typename Bar>
int ShowAllBars(QWidget& page) {
  const std::vector<Bar*> bars = BarsOf<Bar>(page);
  for (Bar* bar : bars) {
    bar->show();
  }
  return static_cast<int>(bars.size());
}

template <typename Bar>
void ExpectAllBarsReachable(const QWidget& window, QWidget& page, const QString& where) {
  for (Bar* bar : BarsOf<Bar>(page)) {
    ExpectWholeBarReachable(window, *bar, where);
  }
}

TEST_F(ToolBarsOfTheMainWindow, EveryControlCanBeClickedAtEveryScreenWidth) {
  const QSize screens[] = {{1024, 768}, {1366, 768}, {1600, 900}, {1920, 1080}};
  QTabWidget* pages = MainForm->PageControl1;
  for (const QSize& screen : screens) {
    MainForm->resize(screen);
    for (int index = 0; index < pages->count(); ++index) {
      pages->setCurrentIndex(index);
      QWidget& page = *pages->currentWidget();
      const int bars = ShowAllBars<TToolBar>(page) + ShowAllBars<QToolBar>(page);
      QApplication::processEvents();
      const QString where = QStringLiteral("%1 x %2, tab %3")
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(pages->tabText(index));
      EXPECT_GT(bars, 0) << where.toStdString();
      EXPECT_EQ(MainForm->size(), screen) << where.toStdString();
      ExpectAllBarsReachable<TToolBar>(*MainForm, page, where);
      ExpectAllBarsReachable<QToolBar>(*MainForm, page, where);
    }
  }
}

}  // namespace
