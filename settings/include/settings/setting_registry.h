// Loading and saving Setting in the settings store.
#pragma once

#include "settings/setting.h"

inline constexpr char InitKey[] = "Software\\Kv\\Init";
inline constexpr char CalKey[] = "Software\\Kv\\cal";
inline constexpr char ZunbelKey[] = "Software\\Kv\\Zunbel";

// Screen pixels per millimetre of a resolution in pixels per inch.
double DisplayScallOf(int pixelsPerInch);

// Start-up load: DisplayScall from the screen resolution first, then every stored display,
// pick and import value over the member's current value. The macro paths are left alone.
void LoadSetting(Setting& setting, int screenPixelsPerInch);

// Writes every value that LoadSetting reads (not the macro paths); false when a write failed.
bool SaveSetting(const Setting& setting);

// The three macro paths of "Software\Kv\Zunbel", each over the member's current value.
void LoadMacroPaths(Setting& setting);
// False when a write failed.
bool SaveMacroPaths(const Setting& setting);
