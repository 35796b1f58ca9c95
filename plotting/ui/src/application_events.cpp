#include "application_events.h"

#include <QCoreApplication>
#include <QWindow>

TApplicationEvents::TApplicationEvents(QObject* owner) : QObject(owner) {
  QCoreApplication::instance()->installEventFilter(this);
}

TApplicationEvents::~TApplicationEvents() {
  QCoreApplication::instance()->removeEventFilter(this);
}

// A key event reaches the focus window first and then, passed on by it, the focus widget and
// its parents: the window's is the message.
bool TApplicationEvents::eventFilter(QObject* watched, QEvent* event) {
  if (OnMessage && watched->isWindowType()) {
    OnMessage(*event);
  }
  return false;
}
