/*
 * Forks a child that exits at once and reaps it.
 */
#include "test_support/ended_process.h"

#include <sys/wait.h>
#include <unistd.h>

pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) {
    _exit(0);
  }
  // Reaped here, so the returned pid names no running process.
  waitpid(child, nullptr, 0);
  return child;
}
