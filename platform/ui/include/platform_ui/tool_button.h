// Buttons of the frames' tool bars.
#pragma once

#include <QString>
#include <QToolBar>
#include <QToolButton>

// A tool button at the end of the bar whose text and hint are both the hint.
QToolButton* AddToolButton(QToolBar* bar, const QString& hint, bool checkable = false);
