#include "platform_ui/worker_thread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <vector>

#include "test_support/wait_until.h"
#include "test_support_ui/event_wait.h"

namespace {

// Runs synchronised steps until told to stop or until a step says it is the last.
class CountingThread : public TThread {
 public:
  // Refused calls are counted where the test can still read them after Free.
  CountingThread(int steps, std::atomic<int>* refusals = nullptr)
      : Steps(steps), Refusals(refusals) {}

  std::vector<bool> StepsOnUiThread;
  // The worker has gone into its first synchronised call.
  std::atomic<bool> Calling{false};

 protected:
  void Execute() override {
    while (!Terminated()) {
      bool last = false;
      Calling = true;
      if (!Synchronize([&] {
            StepsOnUiThread.push_back(QThread::currentThread() == qApp->thread());
            last = static_cast<int>(StepsOnUiThread.size()) == Steps;
          })) {
        if (Refusals != nullptr) {
          ++*Refusals;
        }
        break;
      }
      if (last) {
        break;
      }
    }
  }

 private:
  int Steps;
  std::atomic<int>* Refusals;
};

TEST(TThread, SynchronisedCallsRunOnTheUiThreadThenOnTerminate) {
  auto* thread = new CountingThread(5);
  std::vector<bool> stepsSeen;
  bool terminatedOnUiThread = false;
  thread->OnTerminate = [&](QObject*) {
    stepsSeen = thread->StepsOnUiThread;
    terminatedOnUiThread = QThread::currentThread() == qApp->thread();
  };
  thread->Start();
  ASSERT_TRUE(ProcessEventsUntil([&] { return !stepsSeen.empty(); }));
  EXPECT_EQ(stepsSeen, std::vector<bool>(5, true));
  EXPECT_TRUE(terminatedOnUiThread);
  EXPECT_TRUE(thread->Finished());
  thread->Free();
}

TEST(TThread, TerminateStopsBetweenCallsAndFreeOnTerminateDeletesIt) {
  auto* thread = new CountingThread(1000000);
  bool terminated = false;
  QObject::connect(thread, &QObject::destroyed, [&] { terminated = true; });
  thread->FreeOnTerminate = true;
  thread->OnTerminate = [](QObject*) {};
  thread->Start();
  ASSERT_TRUE(ProcessEventsUntil([&] { return thread->StepsOnUiThread.size() >= 3; }));
  thread->Terminate();
  EXPECT_TRUE(thread->Terminated());
  ASSERT_TRUE(ProcessEventsUntil([&] { return terminated; }));
}

TEST(TThread, FreeWhileACallWaitsRefusesTheCall) {
  std::atomic<int> refusals{0};
  auto* thread = new CountingThread(1000000, &refusals);
  thread->Start();
  // The worker goes into its first call, which the UI thread does not run: the call is refused
  // whether it was posted before the object was freed or after.
  ASSERT_TRUE(WaitUntil([thread] { return thread->Calling.load(); }));
  const CountingThread* seen = thread;
  EXPECT_TRUE(seen->StepsOnUiThread.empty());
  thread->Free();
  EXPECT_EQ(refusals, 1);
  // The queued call went with the object: running events now touches nothing freed.
  QCoreApplication::processEvents();
}

TEST(TThread, SynchronizeOnTheUiThreadRunsAtOnce) {
  class Direct : public TThread {
   public:
    bool Ran = false;
    void Run() {
      Ran = Synchronize([this] { Executed = true; });
    }
    bool Executed = false;

   protected:
    void Execute() override {}
  };
  auto* direct = new Direct;
  direct->Run();
  EXPECT_TRUE(direct->Ran);
  EXPECT_TRUE(direct->Executed);
  direct->Free();
}

}  // namespace
