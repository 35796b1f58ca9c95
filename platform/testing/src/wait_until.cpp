#include "test_support/wait_until.h"

#include <thread>

namespace {

// How long a check rests before the next; short, so that a test goes on soon after.
constexpr std::chrono::milliseconds kRest{5};

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) {
      return condition();
    }
    std::this_thread::sleep_for(kRest);
  }
  return true;
}
