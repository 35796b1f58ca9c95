#include "platform_ui/file_dialog.h"

#include "platform_ui/dialog_host.h"

bool TFileDialog::Execute() {
  return DialogHost().ExecuteFileDialog(*this);
}

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& name = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString shown = QLatin1Char('(') + patterns.simplified() + QLatin1Char(')');
    // Qt reads the patterns from the parentheses at the end; a name that ends with them
    // already is shown as it is.
    result.append(name.endsWith(shown) ? name : name + QLatin1Char(' ') + shown);
  }
  return result;
}
