#include <algorithm>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/text_file.h"

namespace {

constexpr char kEndOfFileByte = 26;
constexpr size_t kBufferSize = 64 * 1024;
// Bytes after a block that the line-feed search may load; their values are never used.
constexpr size_t kSearchPadding = 16;

// Offset of the first LF among the 16 bytes at p, 16 when there is none.
size_t LineFeedIn16(const char* p) {
#ifdef __SSE2__
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const unsigned mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
  return mask != 0 ? __builtin_ctz(mask) : 16;
#else
  const void* lf = memchr(p, '\n', 16);
  return lf != nullptr ? static_cast<const char*>(lf) - p : 16;
#endif
}

// The line of length bytes at start, which an LF follows, without a CR before the LF.
std::string_view LineBeforeLf(const char* start, size_t length, size_t maxLength) {
  if (length > 0 && start[length - 1] == '\r') {
    --length;
  }
  return std::string_view(start, std::min(length, maxLength));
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
  BufferPos = BufferLength = Limit = 0;
  Position = 0;
}

void TextFileReader::FindLimit() {
  const void* stop = BufferPos < BufferLength ? memchr(Buffer.data() + BufferPos, kEndOfFileByte,
                                                       BufferLength - BufferPos)
                                              : nullptr;
  Limit = stop != nullptr ? static_cast<const char*>(stop) - Buffer.data() : BufferLength;
}

bool TextFileReader::HasByte() {
  if (File == nullptr || Ended) {
    return false;
  }
  if (BufferPos == Limit && Limit == BufferLength) {
    Buffer.resize(kBufferSize + kSearchPadding);
    Position += static_cast<long>(BufferLength);
    BufferPos = 0;
    BufferLength = fread(Buffer.data(), 1, kBufferSize, File);
    FindLimit();
  }
  if (BufferPos == Limit) {
    // The end of the file, or a Ctrl-Z.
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
    FindLimit();
    Ended = false;
    return true;
  }
  if (fseek(File, offset, SEEK_SET) != 0) {
    return false;
  }
  Position = offset;
  BufferPos = BufferLength = Limit = 0;
  Ended = false;
  return true;
}

bool TextFileReader::ReadLine(std::string& line) {
  return ReadLine(line, std::numeric_limits<size_t>::max());
}

bool TextFileReader::ReadLine(std::string& line, size_t maxLength) {
  std::string_view view;
  const bool read = ReadLine(view, maxLength);
  line.assign(view);
  return read;
}

bool TextFileReader::ReadLine(std::string_view& line, size_t maxLength) {
  // Most lines end within 16 bytes of the block read last.
  if (BufferPos < Limit) {
    const char* start = Buffer.data() + BufferPos;
    const size_t length = LineFeedIn16(start);
    if (length < 16 && length < Limit - BufferPos) {
      BufferPos += length + 1;
      line = LineBeforeLf(start, length, maxLength);
      return true;
    }
  }
  return ReadLineFurther(line, maxLength);
}

bool TextFileReader::ReadLineFurther(std::string_view& line, size_t maxLength) {
  if (!HasByte()) {
    line = {};
    return false;
  }
  const char* start = Buffer.data() + BufferPos;
  const void* lf = memchr(start, '\n', Limit - BufferPos);
  if (lf == nullptr) {
    return ReadLongLine(line, maxLength);
  }
  const size_t length = static_cast<const char*>(lf) - start;
  BufferPos += length + 1;
  line = LineBeforeLf(start, length, maxLength);
  return true;
}

bool TextFileReader::ReadLongLine(std::string_view& line, size_t maxLength) {
  // One byte more than asked is kept, so that a CR before the LF can still be dropped.
  const size_t keep = maxLength == std::string_view::npos ? maxLength : maxLength + 1;
  Long.clear();
  bool endedByLf = false;
  while (HasByte()) {
    const char* start = Buffer.data() + BufferPos;
    const size_t available = Limit - BufferPos;
    const void* lf = memchr(start, '\n', available);
    const size_t chunk = lf != nullptr ? static_cast<const char*>(lf) - start : available;
    Long.append(start, std::min(chunk, keep - std::min(keep, Long.size())));
    BufferPos += chunk;
    if (lf != nullptr) {
      ++BufferPos;
      endedByLf = true;
      break;
    }
  }
  size_t length = Long.size();
  if (endedByLf && length > 0 && Long[length - 1] == '\r') {
    --length;
  }
  line = std::string_view(Long.data(), std::min(length, maxLength));
  return true;
}

bool TextFileReader::AtEnd() {
  return !HasByte();
}
