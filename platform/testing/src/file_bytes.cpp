/*
 * Byte-level file helpers for tests, with line endings converted to CR LF.
 */
#include "test_support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

// A missing file gives an empty string, because the stream reads nothing.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

// Puts CR before every LF, so "a\nb" becomes "a\r\nb", and a "\r\n" already present becomes
// "\r\r\n".
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += '\r';
    }
    out += c;
  }
  return out;
}

// {"a", "b"} gives "a\r\nb\r\n", and no lines give an empty string.
std::string CrlfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

std::string RandomBytes(size_t length) {
  // The generator's default seed: the same bytes on every run.
  std::mt19937 random;
  std::string bytes(length, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(random() & 0xFF);
  }
  return bytes;
}
