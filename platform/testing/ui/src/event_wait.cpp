/*
 * Waits for a condition while Qt keeps processing events.
 */
#include "test_support_ui/event_wait.h"

#include <QTest>

bool ProcessEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  // The limit is passed on as whole milliseconds.
  return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}
