// Shift_JIS (CP932) text of records and files converted where it meets the user.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// A null pointer gives an empty text; bytes that do not convert become "?".
QString ToUnicode(const char* cp932);
QString ToUnicode(std::string_view cp932);
// Characters without a CP932 form become "?".
std::string FromUnicode(const QString& text);
