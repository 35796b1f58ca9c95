#include "ui_test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "expander_ui/mac_main_form.h"

namespace fs = std::filesystem;

void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "expander_ui_tests.XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) {
    Folder = pattern;
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

std::string TempFolder::Write(const std::string& name,
                              const std::vector<std::string>& lines) const {
  const std::string path = File(name);
  WriteBytes(path, Bytes(lines));
  return path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

bool SpinUntil(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return condition();
}

bool WaitForRun(TMacMainForm& form) {
  const bool ended = SpinUntil([&] { return !form.Running(); });
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return ended;
}

QStringList MemoLines(const TMacMainForm& form) {
  static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d "));
  QStringList lines = form.Memo1->toPlainText().split(QLatin1Char('\n'));
  if (lines == QStringList{QString()}) {
    return {};
  }
  for (QString& line : lines) {
    line.remove(time);
  }
  return lines;
}
