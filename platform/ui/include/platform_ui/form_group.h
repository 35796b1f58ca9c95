// FormGroup: a captioned group box of rows filled from the top, as the settings dialogs lay out
// their fields. The fields take the width the box gets, and the box asks for room for their
// texts.
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QString>

#include "platform_ui/edit.h"

class FormGroup {
 public:
  FormGroup(const QString& caption, QWidget* parent);

  // A check box over the whole row.
  QCheckBox* Check(const QString& caption, bool checked = false);
  // An edit field (a TEdit or a kind of it) with its label on the left.
  template <typename Field = TEdit>
  Field* Edit(const QString& label, const QString& text = QString()) {
    auto* field = new Field(Box);
    field->setText(text);
    AddLabelled(label, field);
    return field;
  }
  // A line of text over the whole row.
  void Note(const QString& text);
  // Any control over the whole row.
  void Add(QWidget* widget);

  QGroupBox* Box;

 private:
  void AddLabelled(const QString& label, QWidget* field);

  QGridLayout* Grid;
  int Row = 0;
};
