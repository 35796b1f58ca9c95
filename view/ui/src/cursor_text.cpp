/*
 * Formats a point as text; outside XY mode, x is labelled z, and y is halved and labelled x.
 */
#include "view/cursor_text.h"

#include "platform/number_text.h"
#include "settings/setting.h"

std::string CursorPositionText(const LPoint& p) {
  return SysSetting.XYMode ? FormatText("x%lf y%lf", p.x, p.y)
                           : FormatText("z%lf x%lf", p.x, p.y * 0.5);
}
