// Running a command with each of its allocations failing in turn.
#pragma once

#include <functional>

// What RunWithEachAllocationFailing runs.
struct AllocationFailureRun {
  // failAt(n) makes the n-th allocation from now fail, failAt(0) none.
  std::function<void(int)> FailAt;
  // Sets the state up before each run, with no allocation failing.
  std::function<void()> Prepare = [] {};
  // The command; false when the run failed.
  std::function<bool()> Command;
  // Checks what a failed run left.
  std::function<void()> AfterFailure;
};

// Runs the command again and again, the n-th run with its n-th allocation failing, and stops at
// the first run that did not fail. Returns the number of runs that failed; a command that never
// gets through fails the test.
int RunWithEachAllocationFailing(const AllocationFailureRun& run);
