/*
 * Turns a field's text into a number, and shows the conversion error through the dialog host when
 * it cannot.
 */
#include "number_field.h"

#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"

bool NumberOfField(const QString& text, double& value) {
  if (TryStrToFloat(text, value)) {
    return true;
  }
  ShowException(InvalidFloatMessage(text));
  return false;
}
