// A process id that no running process has.
#pragma once

#include <sys/types.h>

// The id of a child process that has ended and been reaped: no process has it until the system
// hands it out again.
pid_t EndedProcess();
