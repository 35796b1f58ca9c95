/*
 * Runs a command again and again, making the 1st, 2nd, 3rd… allocation fail, until one run gets
 * through.
 */
#include "test_support/allocation_failures.h"

#include <gtest/gtest.h>

namespace {

// More allocations than any command of the tests makes.
constexpr int kMostRuns = 100000;

}  // namespace

int RunWithEachAllocationFailing(const AllocationFailureRun& run) {
  for (int allocation = 1; allocation <= kMostRuns; ++allocation) {
    run.Prepare();
    run.FailAt(allocation);
    const bool done = run.Command();
    // Failures are switched off before the checks below run, so their own allocations are not hit.
    run.FailAt(0);
    if (done) {
      // A run that succeeds with allocation 4 failing returns 3.
      return allocation - 1;
    }
    // Lives only for this pass of the loop, so it labels AfterFailure's assertions.
    SCOPED_TRACE(testing::Message() << "allocation " << allocation << " failed");
    run.AfterFailure();
  }
  ADD_FAILURE() << "the command failed at every allocation";
  return kMostRuns;
}
