// Buttons of the frames' tool bars.
#pragma once

#include <QString>
#include <QToolButton>

#include "platform_ui/tool_bar.h"

// A tool button at the end of the bar whose text and hint are both the hint.
QToolButton* AddToolButton(TToolBar* bar, const QString& hint, bool checkable = false);
