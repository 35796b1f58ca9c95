// Helpers for the ruvelant tests: paths for the window's fields, runs of the window and the
// memo's lines.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "test_support/temp_folder.h"

// Readable texts in test failures.
void PrintTo(const QString& text, std::ostream* out);

class TMacMainForm;

// Path of a file name inside the folder, as the window's fields hold it.
QString QFilePath(const TempFolder& folder, const std::string& name);

// Processes events until the form's run has ended and its worker is deleted; false when it has
// not ended within the tests' wait limit.
bool WaitForRun(TMacMainForm& form);
// The memo's lines, log lines without their time of day.
QStringList MemoLines(const TMacMainForm& form);
