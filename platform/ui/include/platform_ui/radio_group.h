// A captioned group of radio buttons chosen by item index, laid out in columns that fill from
// the top: with 8 items in 4 columns, items 0 and 1 make the first column, 2 and 3 the second.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr,
              int columns = 1);

  int Count() const { return static_cast<int>(Buttons.size()); }
  QString Item(int index) const;
  // The checked item; -1 when none is.
  int ItemIndex() const;
  // An index past the last item checks the last one; a negative one checks none.
  void SetItemIndex(int index);
  // Replaces the items; none is checked afterwards.
  void SetItems(const QStringList& items);

 private:
  void AddItems(const QStringList& items);

  QButtonGroup* Group;
  std::vector<QRadioButton*> Buttons;
  int Columns = 1;
};
