// Helpers for the ruvelant tests: paths for the window's fields, runs of the window and the
// memo's lines.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

#include "test_support/temp_folder.h"

// Readable texts in test failures.
void PrintTo(const QString& text, std::ostream* out);

class TMacMainForm;

// Path of a file name inside the folder, as the window's fields hold it.
QString QFilePath(const TempFolder& folder, const std::string& name);

// Processes events until the form's run has ended and its worker is deleted; false after
// ten seconds.
bool WaitForRun(TMacMainForm& form);
// Processes events until the condition holds; false after the time has passed.
bool SpinUntil(const std::function<bool()>& condition, int milliseconds = 10000);
// The memo's lines, log lines without their time of day.
QStringList MemoLines(const TMacMainForm& form);
