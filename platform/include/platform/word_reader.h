// Whitespace-separated words of a text file, read line by line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text_file.h"

// Every read fails once the file ends, at a line longer than the reader's limit, or where the
// file holds something else than the item asked for. Views stay valid until the next read.
class WordReader {
 public:
  explicit WordReader(size_t maxLineBytes) : MaxLineBytes(maxLineBytes) {}
  bool Open(const std::string& path) { return File.Open(path); }
  // The next word.
  bool Word(std::string_view& word);
  // The next word as a whole number; false when it is none.
  bool Int(int& value);
  bool Double(double& value);
  // The rest of the current line from its first non-blank byte when it holds more than
  // blanks, else the whole next line.
  bool RestOfLine(std::string_view& rest);

 private:
  bool NextLine();

  size_t MaxLineBytes;
  TextFileReader File;
  std::string_view Line;  // in the file's read block
  size_t Position = 0;
};
