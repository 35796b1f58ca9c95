// The application-events component: sees every event that the application's windows receive
// from the window system, whichever window or dialog has the focus.
#pragma once

#include <QObject>
#include <functional>

class TApplicationEvents : public QObject {
 public:
  explicit TApplicationEvents(QObject* owner);
  ~TApplicationEvents() override;

  // Called with every event delivered to a window; the event goes on to it unchanged.
  std::function<void(const QEvent& message)> OnMessage;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
