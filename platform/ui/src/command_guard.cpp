/*
 * Runs a command and turns only std::bad_alloc into an out-of-memory message and a false result.
 */
#include "platform_ui/command_guard.h"

#include <new>

#include "platform_ui/failure_message.h"

bool RunCommand(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::bad_alloc&) {
    ShowFailureMessage(kOutOfMemoryReason);
    return false;
  }
}
