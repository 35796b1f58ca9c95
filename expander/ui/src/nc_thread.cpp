/*
 * Drives one run by handing each batch of steps to the form's thread through Synchronize, looping
 * until Terminate, a failed Synchronize or a batch that reports the run's end.
 */
#include "expander_ui/nc_thread.h"

#include "expander_ui/mac_main_form.h"

TncThread::TncThread(TMacMainForm& form) : Form(form) {
  FreeOnTerminate = true;
  OnTerminate = [&form](QObject*) { form.RunFinished(); };
}

void TncThread::Execute() {
  while (!Terminated()) {
    if (!Synchronize([this] { DoBatch(); }) || !LastBatch) {
      break;
    }
  }
}

void TncThread::DoBatch() {
  LastBatch = Form.RunBatch();
}
