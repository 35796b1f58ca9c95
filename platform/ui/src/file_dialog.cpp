#include "platform_ui/file_dialog.h"

#include "platform_ui/dialog_host.h"

bool TFileDialog::Execute() {
  return DialogHost().ExecuteFileDialog(*this);
}

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    result.append(parts[i] + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')'));
  }
  return result;
}
