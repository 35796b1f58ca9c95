#include "expander_ui/display_platform.h"

#include <QtGlobal>

#include "expander_ui/command_line.h"

namespace {

// Decides, before Qt starts, whether the window can be shown, and switches a silent run without a
// display to the offscreen platform.
bool HasDisplay() {
  // A set QT_QPA_PLATFORM counts as a display, so the user's platform choice stands.
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

bool ChooseDisplayPlatform(const QStringList& parameters) {
  if (HasDisplay()) {
    return true;
  }
  if (!ParseCommandLine(parameters).Silent) {
    return false;
  }
  // This must happen before QApplication reads the variable.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}
