// Shift_JIS (CP932) text of records and files, and UTF-8 where text meets the user.
#pragma once

#include <string>
#include <string_view>

// Bytes that do not convert become "?".
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
// Text of a single-byte character set (an iconv name such as "CP1252") in CP932; characters
// that CP932 lacks become "?".
std::string SingleByteToCp932(std::string_view text, const char* charset);
// One Unicode character in CP932; "?" when CP932 has none, for NUL and for what is no character.
std::string CodePointToCp932(char32_t codePoint);
