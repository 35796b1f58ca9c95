/*
 * Displays the fixed failure message box, captioned "error", with only an OK button.
 */
#include "failure_message.h"

#include "platform_ui/dialog_host.h"

void ShowFailureMessage() {
  MessageBox(QStringLiteral("失敗しました"), QStringLiteral("error"), MB_OK);
}
