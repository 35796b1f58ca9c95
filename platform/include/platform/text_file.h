// Text files as the system writes and reads them: CR LF line ends, Ctrl-Z ends a file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

// Reads lines ending in CR LF or a lone LF; drops the CR and stops at byte 26.
class TextFileReader {
 public:
  TextFileReader() = default;
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return File != nullptr; }
  // Next line without its line end; false at the end of the file.
  bool ReadLine(std::string& line);
  // Next line cut to at most maxLength bytes (the rest of the line is skipped).
  bool ReadLine(std::string& line, size_t maxLength);
  // The same as a view into the reader, valid until the next read, seek or close; a line that
  // lies in the block read last is not copied.
  bool ReadLine(std::string_view& line, size_t maxLength = std::string_view::npos);
  bool AtEnd();
  // Byte offset of the next byte to read (0 without a file).
  long Tell() const { return Position + static_cast<long>(BufferPos); }
  // Goes to a byte offset, reading on past an earlier Ctrl-Z stop; false when it fails.
  bool Seek(long offset);

 private:
  // Makes at least one unread byte available; false at the end of the file or at Ctrl-Z.
  bool HasByte();
  // Where the unread bytes of the block stop: at the first Ctrl-Z or at the block's end.
  void FindLimit();
  // ReadLine of a line that does not end within 16 bytes of the block read last.
  bool ReadLineFurther(std::string_view& line, size_t maxLength);
  // A line that runs past the block read last, or up to the end of the file, gathered in Long.
  bool ReadLongLine(std::string_view& line, size_t maxLength);
  FILE* File = nullptr;
  bool Ended = false;
  std::vector<char> Buffer;
  size_t BufferPos = 0;
  size_t BufferLength = 0;
  size_t Limit = 0;   // first Ctrl-Z at or after BufferPos, else BufferLength
  long Position = 0;  // file offset of Buffer[0]
  std::string Long;
};

// Writes text with CR LF line ends into a file that replaces its target only on Commit.
class TextFileWriter {
 public:
  bool Open(const std::string& path);
  // Text as given; each "\n" in it is written as CR LF.
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  // printf-style with "." as the decimal point.
  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Replaces the target; false when any write, the close or the rename failed.
  bool Commit();
  void Abandon();

 private:
  AtomicFile File;
};
