#include "platform_ui/text_convert.h"

#include <algorithm>

#include "platform/encoding.h"

QString ToUnicode(const char* cp932) {
  return cp932 == nullptr ? QString() : ToUnicode(std::string_view(cp932));
}

QString ToUnicode(std::string_view cp932) {
  // ASCII bytes stand for themselves in CP932: no converter is needed for them.
  if (std::all_of(cp932.begin(), cp932.end(), [](char c) { return (c & 0x80) == 0; })) {
    return QString::fromLatin1(cp932.data(), qsizetype(cp932.size()));
  }
  return QString::fromStdString(Cp932ToUtf8(cp932));
}

std::string FromUnicode(const QString& text) {
  return Utf8ToCp932(text.toStdString());
}
