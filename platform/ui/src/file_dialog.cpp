#include "platform_ui/file_dialog.h"

#include <QFileInfo>

#include "platform_ui/dialog_host.h"

namespace {

// True when the user agrees that the chosen file, which exists, be replaced.
bool MayReplace(const TFileDialog& dialog) {
  const QString text = QStringLiteral("「%1」はすでにあります。\n上書きしますか?")
                           .arg(QFileInfo(dialog.FileName).fileName());
  return DialogHost().ShowMessage({text, dialog.Title, mtWarning, {mbYes, mbNo}, mrNo}) == mrYes;
}

}  // namespace

bool TFileDialog::Execute() {
  while (DialogHost().ExecuteFileDialog(*this)) {
    if (!NamesFileToWrite() || !AskBeforeReplacing || !QFileInfo::exists(FileName) ||
        MayReplace(*this)) {
      return true;
    }
  }
  return false;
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
