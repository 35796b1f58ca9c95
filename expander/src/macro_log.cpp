/*
 * Sends log messages to one process-wide target, each prefixed with the local time as HH:MM:SS.
 * Messages are built as strings and copied through a 200-byte buffer before they are sent. Without
 * a target, messages are dropped.
 */
#include "expander/macro_log.h"

#include <ctime>

#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// Log texts are built in a buffer of this size.
constexpr size_t kLogTextSize = 200;

LogTarget& Target() {
  // The function-local static is built on first use, so logging works before any target is set.
  static LogTarget target;
  return target;
}

std::string TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's struct instead of shared static storage.
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

}  // namespace

void SetLogTarget(LogTarget target) {
  Target() = std::move(target);
}

void LogLine(std::string_view text) {
  // An empty target drops the message, and the time is not read.
  if (Target()) {
    Target()(TimeOfDay() + " " + std::string(text));
  }
}

void Log(std::string_view text) {
  char buffer[kLogTextSize];
  CopyField(buffer, text);
  LogLine(buffer);
}

void LogWithText(std::string_view message, std::string_view text) {
  Log(std::string(message) + std::string(text));
}

void LogWithReal(std::string_view message, double value) {
  Log(std::string(message) + FormatText("%lf", value));
}

void LogWithChar(std::string_view message, char character) {
  Log(std::string(message) + character);
}

void LogWithInt(std::string_view message, int number) {
  Log(std::string(message) + FormatText("%d", number));
}
