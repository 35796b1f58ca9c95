/*
 * Wraps a list widget whose rows carry check boxes and turns Qt's click and change signals into
 * the OnClick and OnClickCheck callbacks. Each programmatic edit sets Updating around itself, so
 * OnClickCheck reports only changes the user makes.
 */
#include "platform_ui/check_list_box.h"

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (OnClick) {
      OnClick(this);
    }
  });
  // itemChanged fires for any change to an item's data, including text or check state set in code,
  // and Updating filters those out.
  connect(this, &QListWidget::itemChanged, this, [this] {
    if (!Updating && OnClickCheck) {
      OnClickCheck(this);
    }
  });
}

void TCheckListBox::AddItem(const QString& text) {
  Updating = true;
  auto* entry = new QListWidgetItem(text, this);
  entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
  entry->setCheckState(Qt::Unchecked);
  Updating = false;
}

QString TCheckListBox::ItemText(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry != nullptr ? entry->text() : QString();
}

void TCheckListBox::SetItemText(int index, const QString& text) {
  if (QListWidgetItem* entry = item(index)) {
    Updating = true;
    entry->setText(text);
    Updating = false;
  }
}

bool TCheckListBox::Checked(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry != nullptr && entry->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (QListWidgetItem* entry = item(index)) {
    Updating = true;
    entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    Updating = false;
  }
}

// An index outside 0..count()-1 clears the current row; for example, 5 in a three-row list gives
// -1.
void TCheckListBox::SetItemIndex(int index) {
  setCurrentRow(index >= 0 && index < count() ? index : -1);
}
