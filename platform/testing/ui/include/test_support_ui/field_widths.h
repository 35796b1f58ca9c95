// Whether the fields of a window on screen show their whole values.
#pragma once

#include <QStringList>

class QWidget;

// The visible line edits inside the window that are narrower than their text, each as
// "text (width < text width)"; empty when every field shows its whole value.
QStringList NarrowFields(const QWidget& window);
