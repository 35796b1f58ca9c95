// Waiting for what a test needs rather than for a fixed time: on a busy machine anything may
// take long, so every wait has one generous bound.
#pragma once

#include <chrono>
#include <functional>

// The longest any test waits for a condition.
inline constexpr std::chrono::milliseconds kWaitLimit = std::chrono::seconds(60);

// Checks the condition again and again, resting briefly in between, until it holds; false when it
// still does not hold after limit. For conditions that other threads or processes bring about.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = kWaitLimit);
