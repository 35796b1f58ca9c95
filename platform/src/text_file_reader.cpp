#include <limits>

#include "platform/text_file.h"

namespace {

constexpr int kEndOfFileByte = 26;

void AppendBounded(std::string& line, char c, size_t maxLength) {
  if (line.size() < maxLength) {
    line.push_back(c);
  }
}

}  // namespace

TextFileReader::~TextFileReader() {
  Close();
}

bool TextFileReader::Open(const std::string& path) {
  Close();
  File = fopen(path.c_str(), "rb");
  Ended = false;
  return File != nullptr;
}

void TextFileReader::Close() {
  if (File != nullptr) {
    fclose(File);
    File = nullptr;
  }
}

int TextFileReader::NextByte() {
  if (File == nullptr || Ended) {
    return EOF;
  }
  int c = getc_unlocked(File);
  if (c == EOF || c == kEndOfFileByte) {
    Ended = true;
    return EOF;
  }
  return c;
}

bool TextFileReader::ReadLine(std::string& line) {
  return ReadLine(line, std::numeric_limits<size_t>::max());
}

bool TextFileReader::ReadLine(std::string& line, size_t maxLength) {
  line.clear();
  int c = NextByte();
  if (c == EOF) {
    return false;
  }
  // A CR is held back until the next byte shows whether it ends the line.
  bool heldCr = false;
  for (; c != EOF && c != '\n'; c = NextByte()) {
    if (heldCr) {
      AppendBounded(line, '\r', maxLength);
    }
    heldCr = c == '\r';
    if (!heldCr) {
      AppendBounded(line, static_cast<char>(c), maxLength);
    }
  }
  if (heldCr && c == EOF) {
    AppendBounded(line, '\r', maxLength);
  }
  return true;
}

bool TextFileReader::AtEnd() {
  int c = NextByte();
  if (c == EOF) {
    return true;
  }
  ungetc(c, File);
  return false;
}
