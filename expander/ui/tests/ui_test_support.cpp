/*
 * Implements the test helpers: QString printing in gtest failures, field paths inside a temporary
 * folder, waiting for a run to end and the memo's lines without their time stamps.
 */
#include "ui_test_support.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "expander_ui/mac_main_form.h"
#include "test_support_ui/event_wait.h"

void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

QString QFilePath(const TempFolder& folder, const std::string& name) {
  return QString::fromStdString(folder.File(name));
}

bool WaitForRun(TMacMainForm& form) {
  const bool ended = ProcessEventsUntil([&] { return !form.Running(); });
  // Deferred deletes are not delivered by processEvents alone, so the freed worker is deleted
  // before the test goes on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return ended;
}

QStringList MemoLines(const TMacMainForm& form) {
  // A "hh:mm:ss " prefix at the start of each line.
  static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d "));
  QStringList lines = form.Memo1->toPlainText().split(QLatin1Char('\n'));
  // An empty memo splits into one empty line, which counts as no lines.
  if (lines == QStringList{QString()}) {
    return {};
  }
  for (QString& line : lines) {
    line.remove(time);
  }
  return lines;
}
