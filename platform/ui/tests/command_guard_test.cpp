/*
 * Checks that RunCommand catches std::bad_alloc from its command, returns false and shows one
 * failure box through the installed host. The next command then runs normally, returning true and
 * showing nothing more.
 */
#include "platform_ui/command_guard.h"

#include <gtest/gtest.h>

#include <new>

#include "platform_ui/scripted_dialog_host.h"

namespace {

TEST(CommandGuard, MemoryRunningOutEndsTheCommandWithTheFailureBox) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  int steps = 0;
  EXPECT_FALSE(RunCommand([&] {
    ++steps;
    throw std::bad_alloc();
  }));
  EXPECT_EQ(steps, 1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, QStringLiteral("失敗しました\nnot enough memory"));
  EXPECT_EQ(host.Messages[0].Caption, QStringLiteral("error"));

  EXPECT_TRUE(RunCommand([&] { ++steps; }));
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(host.Messages.size(), 1u);
}

}  // namespace
