/*
 * Shows a failure notice in a message box with an OK button, adding the reason on a second line
 * when one is given.
 */
#include "platform_ui/failure_message.h"

#include "platform_ui/dialog_host.h"
#include "platform_ui/text_convert.h"

void ShowFailureMessage(std::string_view reason) {
  QString text = QStringLiteral("失敗しました");
  if (!reason.empty()) {
    text += QLatin1Char('\n') + ToUnicode(reason);
  }
  MessageBox(text, QStringLiteral("error"), MB_OK);
}
