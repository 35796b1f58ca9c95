// A worker thread whose Execute runs off the UI thread and hands work to the UI thread
// through synchronised calls.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

#include "platform_ui/events.h"

class TThread : public QObject {
 public:
  // Made on the UI thread; Start runs Execute.
  TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  void Start();
  // Asks Execute to stop; Execute sees it through Terminated.
  void Terminate() { TerminateRequested = true; }
  bool Terminated() const { return TerminateRequested; }
  // Whether Execute has returned.
  bool Finished() const;
  // Asks Execute to stop, drops a synchronised call that has not run yet, waits for the
  // thread to end and deletes this object.
  void Free();

  // Deletes the object once Execute has returned and OnTerminate has run.
  bool FreeOnTerminate = false;
  // Runs on the UI thread after Execute has returned.
  TNotifyEvent OnTerminate;

 protected:
  ~TThread() override;
  // Runs on the worker thread; returns when Terminated or when Synchronize fails.
  virtual void Execute() = 0;
  // Runs method on the UI thread and waits until it has run; false, without running it,
  // when the object is being freed.
  bool Synchronize(std::function<void()> method);

 private:
  class Runner;
  struct CallState;
  void HandleFinished();
  // Wakes a waiting synchronised call with a refusal and waits for Execute to return.
  void StopWorker();

  std::unique_ptr<Runner> Worker;
  std::shared_ptr<CallState> Calls;
  std::atomic<bool> TerminateRequested{false};
};
