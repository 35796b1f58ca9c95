#include <cstring>
#include <limits>

#include "platform/text_file.h"

namespace {

constexpr char kEndOfFileByte = 26;
constexpr size_t kBufferSize = 64 * 1024;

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
  BufferPos = BufferLength = 0;
  Position = 0;
}

bool TextFileReader::HasByte() {
  if (File == nullptr || Ended) {
    return false;
  }
  if (BufferPos == BufferLength) {
    Buffer.resize(kBufferSize);
    Position += static_cast<long>(BufferLength);
    BufferPos = 0;
    BufferLength = fread(Buffer.data(), 1, Buffer.size(), File);
    if (BufferLength == 0) {
      Ended = true;
      return false;
    }
  }
  if (Buffer[BufferPos] == kEndOfFileByte) {
    Ended = true;
    return false;
  }
  return true;
}

bool TextFileReader::Seek(long offset) {
  if (File == nullptr || offset < 0) {
    return false;
  }
  // An offset inside the bytes read last needs no file seek: the file stays at their end.
  if (offset >= Position && offset <= Position + static_cast<long>(BufferLength)) {
    BufferPos = static_cast<size_t>(offset - Position);
    Ended = false;
    return true;
  }
  if (fseek(File, offset, SEEK_SET) != 0) {
    return false;
  }
  Position = offset;
  BufferPos = BufferLength = 0;
  Ended = false;
  return true;
}

bool TextFileReader::ReadLine(std::string& line) {
  return ReadLine(line, std::numeric_limits<size_t>::max());
}

bool TextFileReader::ReadLine(std::string& line, size_t maxLength) {
  line.clear();
  if (!HasByte()) {
    return false;
  }
  // One byte more than asked is kept, so that a CR before the LF can still be dropped.
  const size_t keep = maxLength == std::numeric_limits<size_t>::max() ? maxLength : maxLength + 1;
  char last = 0;
  bool endedByLf = false;
  while (HasByte()) {
    const char* start = Buffer.data() + BufferPos;
    size_t available = BufferLength - BufferPos;
    const void* lf = memchr(start, '\n', available);
    size_t chunk = lf != nullptr ? static_cast<const char*>(lf) - start : available;
    const void* stop = memchr(start, kEndOfFileByte, chunk);
    if (stop != nullptr) {
      chunk = static_cast<const char*>(stop) - start;
      lf = nullptr;
    }
    if (chunk > 0) {
      if (line.size() < keep) {
        line.append(start, std::min(chunk, keep - line.size()));
      }
      last = start[chunk - 1];
    }
    BufferPos += chunk;
    if (lf != nullptr) {
      ++BufferPos;
      endedByLf = true;
      break;
    }
    if (stop != nullptr) {
      Ended = true;
      break;
    }
  }
  if (endedByLf && last == '\r' && !line.empty() && line.back() == '\r' && line.size() <= keep) {
    line.pop_back();
  }
  if (line.size() > maxLength) {
    line.resize(maxLength);
  }
  return true;
}

bool TextFileReader::AtEnd() {
  return !HasByte();
}
