// The failure box of the files the program reads and writes and of its NC programs.
#pragma once

#include <string_view>

// "失敗しました" captioned "error"; a reason (CP932 text) given stands on the next line.
void ShowFailureMessage(std::string_view reason = {});
