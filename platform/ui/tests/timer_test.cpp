#include "platform_ui/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "test_support_ui/event_wait.h"

namespace {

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
  ASSERT_TRUE(ProcessEventsUntil([&] { return fired > 0; }));
  EXPECT_FALSE(timer.Enabled());
  QCoreApplication::processEvents();
  EXPECT_EQ(fired, 1);
}

TEST(Timer, RunsUntilDisabled) {
  TTimer timer;
  int fired = 0;
  timer.SetInterval(10);
  timer.SetEnabled(true);
  timer.OnTimer = [&](QObject*) { ++fired; };
  ASSERT_TRUE(ProcessEventsUntil([&] { return fired >= 2; }));
  timer.SetEnabled(false);
  const int stopped = fired;
  QCoreApplication::processEvents();
  EXPECT_EQ(fired, stopped);
}

// Enabled again and again long before its interval is up, the timer still fires once: enabling
// a running timer does not start its interval again.
TEST(Timer, EnablingAgainDoesNotRestart) {
  TTimer timer;
  int fired = 0;
  timer.OnTimer = [&](QObject*) {
    timer.SetEnabled(false);
    ++fired;
  };
  timer.SetInterval(60);
  timer.SetEnabled(true);
  EXPECT_TRUE(ProcessEventsUntil([&] {
    timer.SetEnabled(true);
    return fired > 0;
  }));
  EXPECT_EQ(fired, 1);
}

}  // namespace
