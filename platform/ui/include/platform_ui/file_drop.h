// Files dropped on a window from the desktop.
#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// Receives the local paths of the files of one drop, in the order they were dropped.
using TDropFilesEvent = std::function<void(const QStringList& files)>;

// Lets the widget accept dropped files; drops without local files are refused.
void DragAcceptFiles(QWidget& widget, TDropFilesEvent handler);
