// Whitespace-separated words of a text file.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

class WordReader {
 public:
  bool Open(const std::string& path) { return File.Open(path); }
  // The next word; false at the end of the file or at a line too long to be part of it.
  bool Word(std::string_view& word);
  // The next word as a whole number; false when it is none.
  bool Int(int& value);
  bool Double(double& value);

 private:
  bool NextLine();

  TextFileReader File;
  std::string Line;
  size_t Position = 0;
};
