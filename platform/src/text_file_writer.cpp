/*
 * Writes text through File with every LF turned into CR LF. Print formats with FormatTextV, so
 * numbers use the C locale, and Commit and Abandon pass straight to File.
 */
#include <cstdarg>

#include "platform/number_text.h"
#include "platform/text_file.h"

bool TextFileWriter::Open(const std::string& path) {
  return File.Open(path);
}

void TextFileWriter::Write(std::string_view text) {
  for (size_t newline; (newline = text.find('\n')) != std::string_view::npos;) {
    File.Write(text.substr(0, newline));
    File.Write("\r\n");
    text.remove_prefix(newline + 1);
  }
  File.Write(text);
}

void TextFileWriter::WriteLine(std::string_view text) {
  Write(text);
  File.Write("\r\n");
}

void TextFileWriter::Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatTextV(format, args);
  va_end(args);
  Write(text);
}

bool TextFileWriter::Commit() {
  return File.Commit();
}

void TextFileWriter::Abandon() {
  File.Abandon();
}
