// The dialog host that shows Qt's dialogs.
#pragma once

#include "platform_ui/dialog_host.h"

class TQtDialogHost : public TDialogHost {
 public:
  int ShowMessage(const TMessageRequest& request) override;
  bool ExecuteFileDialog(TFileDialog& dialog) override;
  int ShowModal(QDialog& form) override;
};
