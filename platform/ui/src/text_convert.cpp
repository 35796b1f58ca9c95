#include "platform_ui/text_convert.h"

#include "platform/encoding.h"

QString ToUnicode(const char* cp932) {
  return cp932 == nullptr ? QString() : ToUnicode(std::string_view(cp932));
}

QString ToUnicode(std::string_view cp932) {
  return QString::fromStdString(Cp932ToUtf8(cp932));
}

std::string FromUnicode(const QString& text) {
  return Utf8ToCp932(text.toStdString());
}
