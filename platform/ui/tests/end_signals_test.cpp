#include "platform_ui/end_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "test_support_ui/event_wait.h"

namespace {

// Each signal is handed to the event loop and told once; afterwards the handlers that were there
// before are back.
TEST(EndSignals, SigtermAndSigintReachTheEventLoop) {
  struct sigaction before = {};
  sigaction(SIGTERM, nullptr, &before);
  {
    std::vector<int> told;
    TEndSignals watcher([&](int signal) { told.push_back(signal); });
    raise(SIGTERM);
    raise(SIGINT);
    // Nothing runs inside the handler: the calls wait for the event loop.
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(ProcessEventsUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told, (std::vector<int>{SIGTERM, SIGINT}));
  }
  struct sigaction after = {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
