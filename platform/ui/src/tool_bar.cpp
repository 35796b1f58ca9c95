/*
 * A wrapping bar that shows its actions as controls: a tool button for a plain action, a vertical
 * line for a separator, and the widget of a QWidgetAction. actionEvent keeps Controls, the action
 * and control pairs in action order, in step with the actions added, removed or changed, and calls
 * Rearrange after each event. Items, Spacing and Place supply the controls to arrange, the gap
 * between them and the way each control fills its cell.
 */
#include "platform_ui/tool_bar.h"

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

namespace {

// A line that runs the height of its row.
QWidget* MakeSeparator(QWidget* bar) {
  auto* line = new QFrame(bar);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  // Expanding vertically, so Place gives the line the full height of its row.
  line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  return line;
}

QWidget* MakeButton(QAction* action, QWidget* bar) {
  auto* button = new QToolButton(bar);
  button->setAutoRaise(true);
  button->setDefaultAction(action);
  return button;
}

bool FillsRowHeight(const QWidget& control) {
  // True for the Expanding, MinimumExpanding and Ignored policies, which all carry the expand
  // flag.
  return (control.sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) != 0;
}

}  // namespace

TToolBar::TToolBar(QWidget* parent) : TWrappingBar(parent) {}

QAction* TToolBar::addWidget(QWidget* widget) {
  auto* action = new QWidgetAction(this);
  action->setDefaultWidget(widget);
  addAction(action);
  return action;
}

QAction* TToolBar::addSeparator() {
  auto* action = new QAction(this);
  action->setSeparator(true);
  addAction(action);
  return action;
}

QWidget* TToolBar::widgetForAction(QAction* action) const {
  const auto item = std::find_if(Controls.begin(), Controls.end(),
                                 [action](const Item& each) { return each.Action == action; });
  return item == Controls.end() ? nullptr : item->Control;
}

void TToolBar::actionEvent(QActionEvent* event) {
  QAction* action = event->action();
  switch (event->type()) {
    case QEvent::ActionAdded:
      // before is null when an action is appended; find_if then gives the end, so the control goes
      // last.
      Insert(action, event->before());
      break;
    case QEvent::ActionRemoved:
      Remove(action);
      break;
    case QEvent::ActionChanged:
      if (QWidget* control = widgetForAction(action)) {
        // Only visibility follows an action change; a tool button follows the rest of its action
        // itself.
        control->setVisible(action->isVisible());
      }
      break;
    default:
      break;
  }
  Rearrange();
}

std::vector<QWidget*> TToolBar::Items() const {
  std::vector<QWidget*> controls;
  controls.reserve(Controls.size());
  for (const Item& item : Controls) {
    controls.push_back(item.Control);
  }
  return controls;
}

int TToolBar::Spacing() const {
  return style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
}

void TToolBar::Place(const RowCell& place) const {
  const QRect& cell = place.Cell;
  // A control that does not expand is centred vertically, at its height for the cell's width but
  // never taller than the row.
  const int height = FillsRowHeight(*place.Item)
                         ? cell.height()
                         : std::min(HeightAtWidth(*place.Item, cell.width()), cell.height());
  place.Item->setGeometry(cell.x(), cell.y() + (cell.height() - height) / 2, cell.width(), height);
}

void TToolBar::Insert(QAction* action, QAction* before) {
  auto* widgetAction = qobject_cast<QWidgetAction*>(action);
  // When requestWidget gives null, a button is made for the action as for a plain one.
  QWidget* control = widgetAction != nullptr ? widgetAction->requestWidget(this) : nullptr;
  const bool fromAction = control != nullptr;
  if (!fromAction) {
    control = action->isSeparator() ? MakeSeparator(this) : MakeButton(action, this);
  }
  control->setVisible(action->isVisible());
  const auto at = std::find_if(Controls.begin(), Controls.end(),
                               [before](const Item& each) { return each.Action == before; });
  // FromAction records whether the control belongs to the action, which Remove needs.
  Controls.insert(at, {action, control, fromAction});
}

void TToolBar::Remove(QAction* action) {
  const auto item = std::find_if(Controls.begin(), Controls.end(),
                                 [action](const Item& each) { return each.Action == action; });
  if (item == Controls.end()) {
    return;
  }
  // A widget from a QWidgetAction goes back to its action; only controls made here are deleted.
  if (item->FromAction) {
    static_cast<QWidgetAction*>(action)->releaseWidget(item->Control);
  } else {
    delete item->Control;
  }
  Controls.erase(item);
}
