/*
 * Caps a line edit's text at a byte count measured by FromUnicode, through a validator that the
 * edit owns.
 */
#include "platform_ui/cp932_limit.h"

#include <QLineEdit>
#include <QValidator>

#include "platform_ui/text_convert.h"

namespace {

class Cp932Limit : public QValidator {
 public:
  Cp932Limit(int maxBytes, QObject* parent) : QValidator(parent), MaxBytes(maxBytes) {}

  State validate(QString& input, int&) const override {
    // Never returns Intermediate, so any edit that would push the text past MaxBytes is refused
    // outright.
    return FromUnicode(input).size() <= static_cast<size_t>(MaxBytes) ? Acceptable : Invalid;
  }

 private:
  int MaxBytes;
};

}  // namespace

void LimitCp932Length(QLineEdit& edit, int maxBytes) {
  // Every character takes at least one byte.
  edit.setMaxLength(maxBytes);
  edit.setValidator(new Cp932Limit(maxBytes, &edit));
}
