// The percent codes of drawing texts.
#pragma once

#include <string>
#include <string_view>

// Each "%%" becomes a blank and the byte 0x81, and a following "D"/"d" becomes 0x8B, "P"/"p"
// 0x7D (the CP932 degree and plus-minus signs); the scan goes on after the pair. The length in
// bytes is kept.
std::string PercentSubstituted(std::string_view text);
