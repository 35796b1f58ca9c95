// The failure box of the list and drawing files and of the drilling program.
#pragma once

#include <string_view>

// "失敗しました" captioned "error"; a reason (CP932 text) given stands on the next line.
void ShowFailureMessage(std::string_view reason = {});
