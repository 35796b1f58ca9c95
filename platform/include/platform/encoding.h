// Shift_JIS (CP932) text of records and files, and UTF-8 where text meets the user.
#pragma once

#include <string>
#include <string_view>

// Bytes that do not convert become "?".
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
