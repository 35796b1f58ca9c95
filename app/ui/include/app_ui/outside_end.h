// The workbench ended from outside, by SIGTERM or SIGINT: no question is asked, a changed drawing
// keeps its crash backup, and the program ends with status 128 + the signal.
#pragma once

#include "platform_ui/end_signals.h"

class OutsideEnd {
 public:
  // Catches the two signals from now on; one object at a time.
  OutsideEnd();

  // Runs the main loop, unless a signal ended the workbench before it ran (during the first-start
  // dialog); the program's exit status.
  int Exec();

 private:
  void End(int signal);

  TEndSignals Signals;
  // 128 + the signal that ended the workbench; 0 while none has.
  int Status = 0;
};
