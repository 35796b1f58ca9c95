#include "platform_ui/form_group.h"

#include <QLabel>

FormGroup::FormGroup(const QString& caption, QWidget* parent)
    : Box(new QGroupBox(caption, parent)), Grid(new QGridLayout(Box)) {
  // Rows keep together at the top of a box that is taller than they need.
  Grid->setAlignment(Qt::AlignTop);
}

QCheckBox* FormGroup::Check(const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption, Box);
  box->setChecked(checked);
  Add(box);
  return box;
}

void FormGroup::Note(const QString& text) {
  Add(new QLabel(text, Box));
}

void FormGroup::Add(QWidget* widget) {
  Grid->addWidget(widget, Row++, 0, 1, 2);
}

void FormGroup::AddLabelled(const QString& label, QWidget* field) {
  Grid->addWidget(new QLabel(label, Box), Row, 0);
  Grid->addWidget(field, Row++, 1);
}
