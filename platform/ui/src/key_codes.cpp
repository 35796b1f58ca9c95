/*
 * Translates Qt key events into the platform's key codes. KeyCharOf gives the character a press
 * types: Backspace, Enter and Escape give their control codes, and Ctrl with a letter gives codes
 * 1 to 26. VirtualKeyOf gives the virtual-key code, telling keypad digits and the keypad point
 * apart from the main keys.
 */
#include "platform_ui/key_codes.h"

#include <QKeyEvent>

namespace {

constexpr int kNumericKeypadZero = 0x60;
constexpr int kNumericKeypadDecimal = 110;

}  // namespace

char16_t KeyCharOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return char16_t(VK_BACK);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return char16_t(VK_RETURN);
    case Qt::Key_Escape:
      return char16_t(VK_ESCAPE);
    default:
      break;
  }
  if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
      event.key() <= Qt::Key_Z) {
    // Ctrl+A gives 1 and Ctrl+Z gives 26, whatever text the event carries.
    return char16_t(event.key() - Qt::Key_A + 1);
  }
  const QString text = event.text();
  // Only the first UTF-16 unit of the text is returned, and a key without text gives 0.
  return text.isEmpty() ? char16_t(0) : text[0].unicode();
}

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Qt's values for 0-9 and A-Z equal the virtual-key codes, so those pass through; a keypad
    // digit is shifted instead, so keypad 7 gives 0x60 + 7.
    return keypad ? kNumericKeypadZero + (key - Qt::Key_0) : key;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return key;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    return VK_F1 + (key - Qt::Key_F1);
  }
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Period:
      return keypad ? kNumericKeypadDecimal : VK_OEM_PERIOD;
    case Qt::Key_Backslash:
    case Qt::Key_yen:
    case Qt::Key_Bar:
      return VK_OEM_5;
    case Qt::Key_Underscore:
      return VK_OEM_102;
    default:
      // Keys not listed give 0.
      return 0;
  }
}
