// A timer that raises OnTimer every Interval milliseconds while enabled; a handler that
// disables it makes it fire once. Enabling a running timer does not restart it.
#pragma once

#include <QObject>
#include <QTimer>

#include "platform_ui/events.h"

class TTimer : public QObject {
 public:
  explicit TTimer(QObject* owner = nullptr);

  bool Enabled() const { return IsEnabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return IntervalMs; }
  // A new interval restarts a running timer.
  void SetInterval(int milliseconds);
  TNotifyEvent OnTimer;

 private:
  void Update();

  QTimer Clock;
  bool IsEnabled = false;
  int IntervalMs = 1000;
};
