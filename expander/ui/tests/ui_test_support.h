// Helpers for the ruvelant tests: temporary folders of NC programs, runs of the window and
// of the program, and the memo's lines.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in test failures.
void PrintTo(const QString& text, std::ostream* out);

class TMacMainForm;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return Folder; }
  std::string File(const std::string& name) const { return Folder + "/" + name; }
  QString QFile(const std::string& name) const { return QString::fromStdString(File(name)); }
  // Writes the lines, each ended by CR LF; returns the file's path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const;

 private:
  std::string Folder;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// The lines as CR LF-ended bytes.
std::string Bytes(const std::vector<std::string>& lines);

// Processes events until the form's run has ended and its worker is deleted; false after
// ten seconds.
bool WaitForRun(TMacMainForm& form);
// Processes events until the condition holds; false after the time has passed.
bool SpinUntil(const std::function<bool()>& condition, int milliseconds = 10000);
// The memo's lines, log lines without their time of day.
QStringList MemoLines(const TMacMainForm& form);
