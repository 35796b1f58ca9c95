/*
 * A captioned group of exclusive radio buttons placed in a grid of Columns columns and filled
 * column by column. Each button's id in the QButtonGroup is its index in Buttons, so ItemIndex
 * gives the checked button's index, or -1 when none is checked. SetItems deletes the old buttons
 * before adding the new ones.
 */
#include "platform_ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent,
                         int columns)
    : QGroupBox(caption, parent), Group(new QButtonGroup(this)), Columns(columns) {
  new QGridLayout(this);
  AddItems(items);
}

void TRadioGroup::AddItems(const QStringList& items) {
  const int count = static_cast<int>(items.size());
  // Columns is kept between 1 and the item count, so there are never more columns than items.
  const int columns = std::clamp(Columns, 1, std::max(count, 1));
  // Rows round up: 5 items in 2 columns give 3 rows, with indexes 0 to 2 in column 0 and 3 to 4 in
  // column 1.
  const int rows = std::max((count + columns - 1) / columns, 1);
  auto* grid = static_cast<QGridLayout*>(layout());
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    const int index = Count();
    Group->addButton(button, index);
    Buttons.push_back(button);
    grid->addWidget(button, index % rows, index / rows);
  }
}

void TRadioGroup::SetItems(const QStringList& items) {
  for (QRadioButton* button : Buttons) {
    Group->removeButton(button);
    delete button;
  }
  Buttons.clear();
  AddItems(items);
}

QString TRadioGroup::Item(int index) const {
  return index >= 0 && index < Count() ? Buttons[index]->text() : QString();
}

int TRadioGroup::ItemIndex() const {
  return Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  // An index past the end checks the last button; a negative index clears them all.
  if (index >= Count()) {
    index = Count() - 1;
  }
  if (index >= 0) {
    Buttons[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; none is checked only with exclusion off.
  Group->setExclusive(false);
  for (QRadioButton* button : Buttons) {
    button->setChecked(false);
  }
  Group->setExclusive(true);
}
