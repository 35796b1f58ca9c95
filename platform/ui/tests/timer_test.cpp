#include "platform_ui/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Runs the event loop for about the given time.
void RunEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

TEST(Timer, AHandlerThatDisablesTheTimerFiresOnce) {
  TTimer timer;
  int fired = 0;
  timer.OnTimer = [&](QObject* sender) {
    EXPECT_EQ(sender, &timer);
    timer.SetEnabled(false);
    ++fired;
  };
  timer.SetInterval(10);
  timer.SetEnabled(true);
  RunEvents(120);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, RunsUntilDisabled) {
  TTimer timer;
  int fired = 0;
  timer.SetInterval(10);
  timer.SetEnabled(true);
  timer.OnTimer = [&](QObject*) { ++fired; };
  RunEvents(120);
  EXPECT_GE(fired, 2);
  timer.SetEnabled(false);
  const int stopped = fired;
  RunEvents(40);
  EXPECT_EQ(fired, stopped);
}

TEST(Timer, EnablingAgainDoesNotRestart) {
  TTimer timer;
  int fired = 0;
  timer.OnTimer = [&](QObject*) {
    timer.SetEnabled(false);
    ++fired;
  };
  timer.SetInterval(60);
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (fired == 0 && clock.elapsed() < 1000) {
    timer.SetEnabled(true);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  EXPECT_EQ(fired, 1);
  EXPECT_LT(clock.elapsed(), 500);
}

}  // namespace
