// Where ruvelant shows its window when the machine has no display.
#pragma once

#include <QStringList>

// Called before the application object is made. With a display, or a platform named in
// QT_QPA_PLATFORM, nothing changes; without either, a silent run is put on the offscreen
// platform, and any other run cannot start: false.
bool ChooseDisplayPlatform(const QStringList& parameters);
