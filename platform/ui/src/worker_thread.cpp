#include "platform_ui/worker_thread.h"

#include <QThread>
#include <condition_variable>
#include <mutex>

class TThread::Runner : public QThread {
 public:
  explicit Runner(TThread& owner) : Owner(owner) {}

 protected:
  void run() override { Owner.Execute(); }

 private:
  TThread& Owner;
};

// Shared by the worker and the calls it posts, so that a call outliving its thread or its
// object touches nothing freed.
struct TThread::CallState {
  std::mutex Lock;
  std::condition_variable Changed;
  bool Abandoned = false;
};

TThread::TThread() : Worker(std::make_unique<Runner>(*this)), Calls(std::make_shared<CallState>()) {
  QObject::connect(
      Worker.get(), &QThread::finished, this, [this] { HandleFinished(); }, Qt::QueuedConnection);
}

TThread::~TThread() {
  StopWorker();
}

void TThread::StopWorker() {
  {
    std::lock_guard<std::mutex> lock(Calls->Lock);
    Calls->Abandoned = true;
  }
  Calls->Changed.notify_all();
  Worker->wait();
}

void TThread::Start() {
  Worker->start();
}

bool TThread::Finished() const {
  return Worker->isFinished();
}

void TThread::Free() {
  Terminate();
  // Execute belongs to the derived object: it must have returned before that is destroyed.
  StopWorker();
  delete this;
}

bool TThread::Synchronize(std::function<void()> method) {
  if (QThread::currentThread() == thread()) {
    method();
    return true;
  }
  struct Call {
    std::function<void()> Method;
    bool Done = false;
  };
  auto call = std::make_shared<Call>(Call{std::move(method)});
  std::shared_ptr<CallState> state = Calls;
  // Posted to this object: a call still queued when the object is deleted never runs.
  QMetaObject::invokeMethod(
      this,
      [call, state] {
        call->Method();
        {
          std::lock_guard<std::mutex> lock(state->Lock);
          call->Done = true;
        }
        state->Changed.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(state->Lock);
  state->Changed.wait(lock, [&] { return call->Done || state->Abandoned; });
  return call->Done;
}

void TThread::HandleFinished() {
  Worker->wait();
  if (OnTerminate) {
    OnTerminate(this);
  }
  if (FreeOnTerminate) {
    deleteLater();
  }
}
