/*
 * Turns SIGTERM and SIGINT into calls on the Qt event loop. The handler writes each signal's
 * number as one byte into a non-blocking pipe, and a socket notifier on the read end wakes the
 * loop. ReadSignals then drains the bytes and hands each one to OnSignal. The constructor installs
 * the handlers and keeps the previous ones, and the destructor puts those back before closing the
 * pipe.
 */
#include "platform_ui/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <utility>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The pipe from the handler to the event loop: read end, write end.
int SignalPipe[2] = {-1, -1};

extern "C" void WriteSignal(int signal) {
  // errno is saved and restored because write may change it while the interrupted code sits
  // between a call and its errno check.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe loses the byte: the signals before it are still to be read.
  [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &number, 1);
  errno = saved;
}

}  // namespace

TEndSignals::TEndSignals(Handler onSignal, QObject* parent)
    : QObject(parent), OnSignal(std::move(onSignal)) {
  // If the pipe cannot be made, no notifier is created and no handler is installed, so the signals
  // keep their earlier handling.
  if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    SignalPipe[0] = SignalPipe[1] = -1;
    return;
  }
  Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, [this] { ReadSignals(); });
  struct sigaction action = {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART makes system calls interrupted by these signals resume instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 2; ++i) {
    sigaction(kSignals[i], &action, &Previous[i]);
  }
}

TEndSignals::~TEndSignals() {
  if (Notifier == nullptr) {
    return;
  }
  // The previous handlers return before the pipe closes, so a late signal never writes to a closed
  // descriptor.
  for (int i = 0; i < 2; ++i) {
    sigaction(kSignals[i], &Previous[i], nullptr);
  }
  delete Notifier;
  close(SignalPipe[0]);
  close(SignalPipe[1]);
  SignalPipe[0] = SignalPipe[1] = -1;
}

void TEndSignals::ReadSignals() {
  unsigned char number = 0;
  // The read end is non-blocking, so the loop ends once the pipe is empty; signals queued before
  // the notifier fired are delivered in arrival order.
  while (read(SignalPipe[0], &number, 1) == 1) {
    if (OnSignal) {
      OnSignal(number);
    }
  }
}
