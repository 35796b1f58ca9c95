// SIGTERM and SIGINT, the requests to end a program from outside, turned into a call on the UI
// thread: the signal handler only writes the signal's number into a pipe whose other end the
// event loop watches, so nothing unsafe runs inside the handler.
#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

class TEndSignals : public QObject {
 public:
  using Handler = std::function<void(int signal)>;

  // Catches the two signals and calls onSignal from the event loop, once for each signal
  // caught. One object at a time.
  explicit TEndSignals(Handler onSignal, QObject* parent = nullptr);
  // Puts the handlers that were there before back.
  ~TEndSignals() override;
  TEndSignals(const TEndSignals&) = delete;
  TEndSignals& operator=(const TEndSignals&) = delete;

 private:
  void ReadSignals();

  Handler OnSignal;
  QSocketNotifier* Notifier = nullptr;
  struct sigaction Previous[2] = {};
};
