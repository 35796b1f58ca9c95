// Words, numbers and whole lines of a drawing data file.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

enum class ReadStatus {
  Ok,
  End,  // the end of the file came first
  Bad,  // the text does not read as what was due
};

// Reads a text file as words separated by blanks, tabs and line ends, or line by line where a
// field is a whole line. Views handed out stay valid until the next call.
class CalTokens {
 public:
  explicit CalTokens(TextFileReader& file) : File(file) {}

  // The next word; blanks, tabs and line ends before it are skipped.
  ReadStatus Word(std::string_view& word);
  // The rest of the current line is dropped and the next line taken whole; Bad when it is longer
  // than maxLength.
  ReadStatus Line(std::string_view& line, size_t maxLength);
  // What is left of the current line after its blanks, the line then being used up.
  std::string_view RestOfLine();
  ReadStatus Int(int& value);
  ReadStatus Double(double& value);

 private:
  ReadStatus NextLine();
  // Skips blanks and line ends up to the next word.
  ReadStatus ToWord();
  // Takes the word at the position when parse reads all of it as a number.
  template <typename T>
  bool TakeShortNumber(size_t (*parse)(std::string_view, T&), T& value);

  TextFileReader& File;
  std::string_view CurrentLine;  // in the file's read block
  size_t Pos = 0;
  bool Broken = false;
};
