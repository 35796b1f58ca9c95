/*
 * Converts a field's text to a double or an int; on failure it shows an error through
 * ShowException and returns false.
 */
#include "number_fields.h"

#include "platform/number_text.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"

bool FloatOfField(const QString& text, double& value) {
  if (TryStrToFloat(text, value)) {
    return true;
  }
  ShowException(InvalidFloatMessage(text));
  return false;
}

bool IntegerOfField(const QString& text, int& value) {
  if (ParseInt(text.toStdString(), value)) {
    return true;
  }
  ShowException(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return false;
}
