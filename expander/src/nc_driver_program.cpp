// One open NC program file of the driver: lines, sequence numbers and loop ends.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "expander/nc_driver.h"
#include "macro_text.h"
#include "platform/fixed_field.h"

namespace {

constexpr long kEndOfFile = std::numeric_limits<long>::max();
// A sequence number has at most 19 digits.
constexpr int kSequenceDigits = 19;
// Searches look at this much of each line.
constexpr size_t kSequenceScanLength = 1 << 16;
constexpr size_t kTextScanLength = kLineLength - 1;

// Whether an "N" with at least one digit after it starts at index, naming the number.
bool IsSequenceAt(const std::string& line, size_t index, int number) {
  if (line[index] != 'N') {
    return false;
  }
  long long value = 0;
  int digits = 0;
  for (size_t i = index + 1; i < line.size() && digits < kSequenceDigits && IsDigit(line[i]);
       ++i, ++digits) {
    value = value * 10 + (line[i] - '0');
  }
  return digits > 0 && value == number;
}

// Whether the line holds the text with no digit right after it.
bool HoldsText(std::string_view line, std::string_view text) {
  for (size_t at = line.find(text); at != std::string_view::npos; at = line.find(text, at + 1)) {
    if (!IsDigit(CharAt(line, at + text.size()))) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool PROGRAM::Open(std::string_view path, int startSequence) {
  Close();
  if (path.size() >= sizeof Path) {
    Path[0] = '\0';
    return false;
  }
  CopyField(Path, path);
  LineStart = 0;
  FurthestLine = -1;
  if (!File.Open(Path)) {
    return false;
  }
  if (startSequence != -1 && SeekSequence(startSequence) != 0) {
    File.Close();
    return false;
  }
  IsOpen = true;
  return true;
}

int PROGRAM::ReadLine(char (&buffer)[kLineLength]) {
  buffer[0] = '\0';
  if (!File.IsOpen()) {
    return -1;
  }
  LineStart = File.Tell();
  ReadAgain = LineStart <= FurthestLine;
  FurthestLine = std::max(FurthestLine, LineStart);
  // Room for the line feed and the terminating zero.
  if (!File.ReadLine(Text, kLineLength - 2)) {
    return -1;
  }
  std::memcpy(buffer, Text.data(), Text.size());
  buffer[Text.size()] = '\n';
  buffer[Text.size() + 1] = '\0';
  // The length up to the first zero byte, the line feed counted.
  const void* zero = std::memchr(Text.data(), '\0', Text.size());
  return zero == nullptr ? static_cast<int>(Text.size()) + 1
                         : static_cast<int>(static_cast<const char*>(zero) - Text.data());
}

void PROGRAM::Close() {
  IsOpen = false;
  File.Close();
}

void PROGRAM::SeekTo(long offset) {
  File.Seek(offset);
}

long PROGRAM::FindSequence(long from, long limit, int number) {
  if (!File.Seek(from)) {
    return -1;
  }
  for (long begin = from; begin < limit && File.ReadLine(Text, kSequenceScanLength);
       begin = File.Tell()) {
    for (size_t i = 0; i < Text.size() && begin + static_cast<long>(i) < limit; ++i) {
      if (IsSequenceAt(Text, i, number)) {
        return begin + static_cast<long>(i);
      }
    }
  }
  return -1;
}

int PROGRAM::SeekSequence(int number) {
  const long start = LineStart;
  long found = FindSequence(start + 1, kEndOfFile, number);
  if (found < 0) {
    // The wrap looks at the current line's own start too, so a jump to it is found.
    found = FindSequence(0, start + 1, number);
  }
  if (found < 0) {
    SeekTo(start);
    return -1;
  }
  SeekTo(found);
  LineStart = found;
  return 0;
}

long PROGRAM::FindText(long from, long limit, std::string_view text) {
  if (!File.Seek(from)) {
    return -1;
  }
  for (long begin = from; begin < limit && File.ReadLine(Text, kTextScanLength);
       begin = File.Tell()) {
    if (HoldsText(Text, text)) {
      return begin;
    }
  }
  return -1;
}

int PROGRAM::SeekText(std::string_view text) {
  const long start = LineStart;
  long found = FindText(File.Tell(), kEndOfFile, text);
  if (found < 0) {
    found = FindText(0, start, text);
  }
  SeekTo(found < 0 ? start : found);
  return found < 0 ? -1 : 0;
}

long PROGRAM::FindLineAfter(long offset, std::string_view text) {
  const long position = File.Tell();
  long found = -1;
  if (File.Seek(offset) && File.ReadLine(Text, kTextScanLength)) {
    found = FindText(File.Tell(), kEndOfFile, text);
  }
  SeekTo(position);
  return found;
}
