// Waiting for what a Qt test needs while the event loop runs.
#pragma once

#include <chrono>
#include <functional>

#include "test_support/wait_until.h"

// Processes events until the condition holds; false when it still does not hold after limit.
bool ProcessEventsUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = kWaitLimit);
