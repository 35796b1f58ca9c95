/*
 * A timer that calls OnTimer at each timeout of an internal QTimer while it is enabled and its
 * interval is positive. SetEnabled and SetInterval change that state and call Update, which starts
 * or stops Clock to match it.
 */
#include "platform_ui/timer.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
  QObject::connect(&Clock, &QTimer::timeout, this, [this] {
    if (OnTimer) {
      OnTimer(this);
    }
  });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == IsEnabled) {
    return;
  }
  IsEnabled = enabled;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == IntervalMs) {
    return;
  }
  IntervalMs = milliseconds;
  // Stopped first so that Update starts it again with the new interval; a running clock would
  // otherwise keep the old one.
  Clock.stop();
  Update();
}

void TTimer::Update() {
  // A zero or negative interval keeps the clock stopped even when enabled.
  if (IsEnabled && IntervalMs > 0) {
    if (!Clock.isActive()) {
      Clock.start(IntervalMs);
    }
  } else {
    Clock.stop();
  }
}
