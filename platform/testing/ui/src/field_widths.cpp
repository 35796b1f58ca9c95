/*
 * Finds line edits whose text is wider than the edit.
 */
#include "test_support_ui/field_widths.h"

#include <QLineEdit>

QStringList NarrowFields(const QWidget& window) {
  QStringList narrow;
  // findChildren searches all descendants. Hidden edits are skipped by the check below.
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    const int needed = field->fontMetrics().horizontalAdvance(field->text());
    if (field->isVisible() && field->width() < needed) {
      // Text "12.5" of width 52 in a 40-pixel field gives "12.5 (40 < 52)".
      narrow.append(
          QStringLiteral("%1 (%2 < %3)").arg(field->text()).arg(field->width()).arg(needed));
    }
  }
  return narrow;
}
