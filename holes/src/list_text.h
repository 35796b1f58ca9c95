// Item-per-line text of the list files.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "platform/word_reader.h"

// Writes one item per line; doubles with the fewest digits that read back the same number.
class ListWriter {
 public:
  bool Open(const std::string& path) { return File.Open(path); }
  void Text(std::string_view text) { File.WriteLine(text); }
  void Int(int value);
  void Double(double value);
  void Bool(bool value) { Int(value ? 1 : 0); }
  // Replaces the target; false when anything failed.
  bool Commit() { return File.Commit(); }

 private:
  TextFileWriter File;
};

// Reads numbers as whitespace-separated tokens and texts as whole lines. Every read fails once
// the file ends or holds something else than the item asked for.
class ListReader {
 public:
  ListReader();
  bool Open(const std::string& path) { return Words.Open(path); }
  // First whitespace-separated word, cut to 255 bytes.
  bool Word(std::string& word);
  // The rest of the current line when it holds more than blanks, else the next line; cut to
  // the longest whole-character text of at most maxBytes bytes.
  bool Text(std::string& text, size_t maxBytes = 255);
  bool Int(int& value) { return Words.Int(value); }
  bool Double(double& value) { return Words.Double(value); }
  bool Bool(bool& value);

 private:
  WordReader Words;
};
