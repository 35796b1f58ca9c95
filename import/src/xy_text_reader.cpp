#include "import/xy_text_reader.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace {

// Lines without a letter before the first point after which the file is refused.
constexpr int kMaxMisses = 5;
constexpr size_t kMaxLine = 255;

// The byte that ends a text file, and the control bytes a text may hold.
constexpr unsigned char kEndOfText = 26;
bool IsTextControl(unsigned char c) {
  return c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsNumberByte(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// The first byte equal to letter outside double-byte characters; null when none.
const char* FindLetter(const char* line, char letter) {
  for (const char* p = line; *p != 0; ++p) {
    if (*p == letter) {
      return p;
    }
    if (IsSjisLeadByte(static_cast<unsigned char>(*p)) && p[1] != 0) {
      ++p;
    }
  }
  return nullptr;
}

// Whether the file up to its end, or up to the byte 26 that ends a text, holds only text: no NUL
// and no control byte but tab, line ends and form feed. False with the reason when not.
bool IsText(const char* path, std::string* reason) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path, "rb"), fclose);
  if (file == nullptr) {
    return false;
  }
  std::vector<unsigned char> block(64 * 1024);
  long offset = 0;
  for (size_t read; (read = fread(block.data(), 1, block.size(), file.get())) > 0;
       offset += static_cast<long>(read)) {
    for (size_t i = 0; i < read; ++i) {
      const unsigned char c = block[i];
      if (c == kEndOfText) {
        return true;
      }
      if ((c < 0x20 && !IsTextControl(c)) || c == 0x7f) {
        return Fail(reason, FormatText("not a text file: control byte 0x%02X at offset %ld", c,
                                       offset + static_cast<long>(i)));
      }
    }
  }
  return true;
}

}  // namespace

bool ReadAxisValue(char letter, const char* line, double* value) {
  const char* found = FindLetter(line, letter);
  if (found == nullptr) {
    return false;
  }
  std::string number;
  const char* p = found + 1;
  if (*p == '-') {
    number += *p++;
  }
  while (IsNumberByte(*p)) {
    number += *p++;
  }
  *value = LeadingDouble(number.c_str());
  return true;
}

int ReadXYTextFile(TCal* doc, const char* path, std::string* reason) {
  MPoint position;
  TextFileReader file;
  if (doc == nullptr || path == nullptr || !file.Open(path)) {
    return 0;
  }
  if (!IsText(path, reason)) {
    return 0;
  }
  // -1 once a point was found.
  int misses = 0;
  std::string line;
  for (;;) {
    if (misses >= kMaxMisses) {
      Fail(reason, "no drawing found: no X or Y word");
      return 0;
    }
    if (file.AtEnd()) {
      return 1;
    }
    file.ReadLine(line, kMaxLine);
    bool foundX = ReadAxisValue('X', line.c_str(), &position.x);
    bool foundY = ReadAxisValue('Y', line.c_str(), &position.y);
    if (foundX || foundY) {
      MPoint point = position;
      doc->RegisterPoint(point);
      misses = -1;
    } else if (misses != -1) {
      ++misses;
    }
  }
}
