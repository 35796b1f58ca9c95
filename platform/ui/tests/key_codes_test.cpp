/*
 * Checks how KeyCharOf and VirtualKeyOf turn a QKeyEvent into a character and a virtual-key code.
 * The events are built directly from a key, modifiers and text, with no event loop involved.
 */
#include "platform_ui/key_codes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

QKeyEvent Press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

TEST(KeyCodes, CharactersAsTheKeyPressSawThem) {
  // The text wins when present, as for a character with Key_unknown. Keys with no text fall back
  // to control codes: Enter from the keypad gives 13 like Return, Ctrl with A gives 1 and with F
  // gives 6, and a bare Shift gives 0.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    char16_t Char;
  } cases[] = {
      {Qt::Key_5, Qt::NoModifier, "5", u'5'},     {Qt::Key_Plus, Qt::ShiftModifier, "+", u'+'},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13}, {Qt::Key_Enter, Qt::KeypadModifier, "", 13},
      {Qt::Key_Escape, Qt::NoModifier, "", 27},   {Qt::Key_Backspace, Qt::NoModifier, "", 8},
      {Qt::Key_A, Qt::ControlModifier, "", 1},    {Qt::Key_F, Qt::ControlModifier, "", 6},
      {Qt::Key_Shift, Qt::ShiftModifier, "", 0},  {Qt::Key_unknown, Qt::NoModifier, "あ", u'あ'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCharOf(Press(c.Key, c.Modifiers, QString::fromUtf8(c.Text))), c.Char) << c.Key;
  }
}

TEST(KeyCodes, VirtualKeys) {
  // The keypad modifier changes the code for the same key: 7 and the full stop give other codes
  // from the keypad. Backslash and yen both give VK_OEM_5, F4 is VK_F1 + 3, and F13 and a bare
  // Shift give 0.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Virtual;
  } cases[] = {
      {Qt::Key_7, Qt::NoModifier, '7'},          {Qt::Key_7, Qt::KeypadModifier, 0x67},
      {Qt::Key_P, Qt::NoModifier, 'P'},          {Qt::Key_Return, Qt::NoModifier, VK_RETURN},
      {Qt::Key_Space, Qt::NoModifier, VK_SPACE}, {Qt::Key_Period, Qt::NoModifier, VK_OEM_PERIOD},
      {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_Backslash, Qt::NoModifier, VK_OEM_5},
      {Qt::Key_yen, Qt::NoModifier, VK_OEM_5},   {Qt::Key_Underscore, Qt::NoModifier, VK_OEM_102},
      {Qt::Key_F1, Qt::NoModifier, VK_F1},       {Qt::Key_F4, Qt::NoModifier, VK_F1 + 3},
      {Qt::Key_F13, Qt::NoModifier, 0},          {Qt::Key_Shift, Qt::ShiftModifier, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyOf(Press(c.Key, c.Modifiers, QString())), c.Virtual) << c.Key;
  }
}

}  // namespace
