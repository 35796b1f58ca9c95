// The boundary of a workbench command: memory running out inside a command ends that command,
// not the program.
#pragma once

#include <functional>

// The reason shown when a command ran out of memory.
inline constexpr char kOutOfMemoryReason[] = "not enough memory";

// Runs command and returns true. When an allocation fails inside it, the failure box shows
// kOutOfMemoryReason and the result is false; a command works on copies until its last step, so
// that what it had not finished changes nothing.
bool RunCommand(const std::function<void()>& command);
