/*
 * Reads a number from a line edit and tints the field while its text is no number.
 */
#include "plotting_ui/field_number.h"

#include <QLineEdit>
#include <QPalette>

#include "platform_ui/float_text.h"

namespace {

constexpr char kMarked[] = "noNumber";
const QColor kMarkColor(255, 200, 200);

}  // namespace

bool ReadFieldNumber(QLineEdit& field, double& value) {
  const bool number = TryStrToFloat(field.text(), value);
  // The property records the mark, so the palette changes only when the state flips: for example,
  // an unmarked field holding "abc" gets marked.
  if (number == IsFieldMarked(field)) {
    field.setProperty(kMarked, !number);
    QPalette palette;
    if (!number) {
      palette.setColor(QPalette::Base, kMarkColor);
    }
    field.setPalette(palette);
  }
  return number;
}

bool IsFieldMarked(const QLineEdit& field) {
  return field.property(kMarked).toBool();
}
