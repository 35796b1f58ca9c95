// The failure box of the list and drawing files.
#pragma once

// "失敗しました" captioned "error".
void ShowFailureMessage();
