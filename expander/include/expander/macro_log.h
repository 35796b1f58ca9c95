// The interpreter's log: English text lines prefixed by the time of day.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Receives each finished log line; an empty target drops the lines.
using LogTarget = std::function<void(const std::string& line)>;

void SetLogTarget(LogTarget target);
// Appends the time of day, one blank and the text as one line to the target.
void LogLine(std::string_view text);

// Each log text is cut to 199 characters.
void Log(std::string_view text);
void LogWithText(std::string_view message, std::string_view text);
void LogWithReal(std::string_view message, double value);
void LogWithChar(std::string_view message, char character);
void LogWithInt(std::string_view message, int number);
