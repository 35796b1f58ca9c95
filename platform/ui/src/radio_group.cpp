#include "platform_ui/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), Group(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    Group->addButton(button, Count());
    Buttons.push_back(button);
    layout->addWidget(button);
  }
}

QString TRadioGroup::Item(int index) const {
  return index >= 0 && index < Count() ? Buttons[index]->text() : QString();
}

int TRadioGroup::ItemIndex() const {
  return Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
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
