// A tool bar whose controls wrap onto further rows where the bar is too narrow for them, so that
// every control stays on screen and can be clicked. Its controls are actions, as on a Qt tool
// bar: a widget added with addWidget, a separator, or an action shown as a tool button.
#pragma once

#include <vector>

#include "platform_ui/wrapping_bar.h"

class QAction;

class TToolBar : public TWrappingBar {
 public:
  explicit TToolBar(QWidget* parent = nullptr);

  // Adds the control at the end of the bar; its action shows and hides it.
  QAction* addWidget(QWidget* widget);
  QAction* addSeparator();
  // The control that shows the action on the bar, or null.
  QWidget* widgetForAction(QAction* action) const;

 protected:
  void actionEvent(QActionEvent* event) override;
  std::vector<QWidget*> Items() const override;
  int Spacing() const override;
  // A control is centred in the height of its row, or fills it where it expands.
  void Place(const RowCell& place) const override;

 private:
  struct Item {
    QAction* Action;
    QWidget* Control;
    bool FromAction;  // the action's widget, given back to it on removal; else made by the bar
  };

  void Insert(QAction* action, QAction* before);
  void Remove(QAction* action);

  std::vector<Item> Controls;
};
