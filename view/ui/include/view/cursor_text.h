// The cursor's position as the tabs' status bars show it.
#pragma once

#include <string>

#include "tangrel/records.h"

// "x%lf y%lf", or in the Z/X presentation of the settings "z%lf x%lf" with the second
// coordinate halved.
std::string CursorPositionText(const LPoint& p);
