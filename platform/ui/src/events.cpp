/*
 * Maps Qt's mouse buttons and keyboard modifiers onto the platform's shift-state set and its
 * mouse-button enum.
 */
#include "platform_ui/events.h"

// Each modifier and each held button adds its own member; for example, Ctrl with the left button
// held gives {ssCtrl, ssLeft}, and nothing held gives an empty set.
TShiftState ShiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  TShiftState shift;
  if (modifiers & Qt::ShiftModifier) {
    shift << ssShift;
  }
  if (modifiers & Qt::AltModifier) {
    shift << ssAlt;
  }
  if (modifiers & Qt::ControlModifier) {
    shift << ssCtrl;
  }
  if (buttons & Qt::LeftButton) {
    shift << ssLeft;
  }
  if (buttons & Qt::RightButton) {
    shift << ssRight;
  }
  if (buttons & Qt::MiddleButton) {
    shift << ssMiddle;
  }
  return shift;
}

// Buttons other than left, right and middle return false and leave result untouched.
bool MouseButtonOf(Qt::MouseButton button, TMouseButton& result) {
  switch (button) {
    case Qt::LeftButton:
      result = mbLeft;
      return true;
    case Qt::RightButton:
      result = mbRight;
      return true;
    case Qt::MiddleButton:
      result = mbMiddle;
      return true;
    default:
      return false;
  }
}
