/*
 * Accepts a pitch the step check allows; otherwise shows an error box and refuses it.
 */
#include "pocketing_ui/pitch_check.h"

#include "platform_ui/dialog_host.h"
#include "pocketing/steps.h"

bool AcceptPitch(double pitch) {
  if (IsUsableStep(pitch)) {
    return true;
  }
  MessageDlg(QStringLiteral("ピッチは0より大きい数にしてください"), mtError, {mbOK});
  return false;
}
