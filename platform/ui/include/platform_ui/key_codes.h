// Keys as the original's key events saw them.
#pragma once

class QKeyEvent;

inline constexpr int VK_BACK = 8;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_SPACE = 32;
// F1 to F12 are VK_F1 to VK_F1 + 11.
inline constexpr int VK_F1 = 112;
// The period key, the backslash (yen) key and the second backslash key of Japanese keyboards.
inline constexpr int VK_OEM_PERIOD = 190;
inline constexpr int VK_OEM_5 = 220;
inline constexpr int VK_OEM_102 = 226;

// The character a key press types: 8 for backspace, 13 for Enter, 27 for Esc, control
// characters for Ctrl with a letter; 0 when the key types nothing.
char16_t KeyCharOf(const QKeyEvent& event);

// The virtual-key code of a key: "0" to "9" and "A" to "Z" as their characters (numeric
// keypad digits as 0x60 to 0x69), the codes above and F1 to F12, 0 for keys without one here.
int VirtualKeyOf(const QKeyEvent& event);
