// Screen and printer resolution, clipboard text and the program's version text.
#pragma once

#include <QString>

struct TPixelsPerInch {
  int X = 0;
  int Y = 0;
};

// Logical pixels per inch of the primary screen (96 when there is no screen).
TPixelsPerInch ScreenPixelsPerInch();
// Resolution of the default printer; without a printer a stand-in of 360 pixels per inch, the
// resolution behind the default printer scale of 14.158 pixels per millimetre.
TPixelsPerInch PrinterPixelsPerInch();

QString ClipboardText();
bool ClipboardHasText();
void SetClipboardText(const QString& text);

// The program's version (the application's version string), or "-" when it has none.
QString ProgramVersionText();
