#include "import/xy_text_reader.h"

#include <string>

#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace {

// Lines without a letter before the first point after which the file is refused.
constexpr int kMaxMisses = 5;
constexpr size_t kMaxLine = 255;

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
  // -1 once a point was found.
  int misses = 0;
  std::string line;
  for (;;) {
    if (file.AtEnd() && misses == -1) {
      return 1;
    }
    if (file.AtEnd() || misses >= kMaxMisses) {
      Fail(reason, "no drawing found: no X or Y word");
      return 0;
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
