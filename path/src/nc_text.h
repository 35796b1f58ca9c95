// NC program text on its way to a file, or held in memory: "\n" ends a line; the text goes to
// the file in large pieces.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

class NcText {
 public:
  explicit NcText(TextFileWriter& file) : File(&file) {}
  // Text held in memory until taken.
  NcText() = default;

  // Text as it is; a line left open is continued by the next text.
  void Write(std::string_view text);
  void Write(char c);
  // The text on a line of its own: ends a line left open first.
  void Line(std::string_view text);
  // A template (";" breaks lines) as lines of their own.
  void Block(std::string_view templ);
  // Ends a line left open.
  void EndLine();
  // Sends what is held to the file.
  void Flush();
  // The text held in memory; the text then starts anew.
  std::string Take();

 private:
  void Written();

  TextFileWriter* File = nullptr;
  std::string Buffer;
  bool AtLineStart = true;
};
