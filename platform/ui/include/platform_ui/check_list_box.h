// A check list box: entries with check marks, the selected entry, and the click and
// check-toggle events. Only the user's toggling raises OnClickCheck.
#pragma once

#include <QListWidget>

#include "platform_ui/events.h"

class TCheckListBox : public QListWidget {
 public:
  explicit TCheckListBox(QWidget* parent = nullptr);

  int Count() const { return count(); }
  // Appends an unchecked entry.
  void AddItem(const QString& text);
  QString ItemText(int index) const;
  void SetItemText(int index, const QString& text);
  // False outside the list.
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);

  // The selected entry, -1 when none; setting an index outside the list selects none.
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index);

  TNotifyEvent OnClick;
  TNotifyEvent OnClickCheck;

 private:
  bool Updating = false;
};
