// The worker of a conversion run: it asks the UI thread for batches of steps until the run
// ends or Stop asks it to terminate, and frees itself when it ends.
#pragma once

#include "platform_ui/worker_thread.h"

class TMacMainForm;

class TncThread : public TThread {
 public:
  // Calls the form's RunFinished on the UI thread once it has ended.
  explicit TncThread(TMacMainForm& form);

  // The result of the last batch: true while the run goes on.
  bool LastBatch = false;

 protected:
  ~TncThread() override = default;
  void Execute() override;

 private:
  void DoBatch();

  TMacMainForm& Form;
};
