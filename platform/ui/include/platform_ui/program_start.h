// Starting another program with an argument list (never through a shell), without waiting.
#pragma once

#include <string>
#include <vector>

// Starts program (a file-system path) with the arguments, each passed whole, in the current
// folder; nothing of it is waited for or read back. False when it could not be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
