/*
 * Shows the error in a message dialog of error type with only an OK button.
 */
#include "calc_stack.h"

#include "platform_ui/dialog_host.h"

void ShowCalcError() {
  MessageDlg(QString::fromUtf8("計算できねーよ"), mtError, {mbOK});
}
