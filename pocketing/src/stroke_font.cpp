// Reading and indexing stroke font files.
#include "pocketing/stroke_font.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/fixed_field.h"
#include "platform/text_file.h"

namespace {

// Keys are at most four characters long: only such words need an entry.
constexpr size_t kLongestKey = 4;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next word of text at or after position; empty at the end.
std::string_view NextWord(std::string_view text, size_t& position) {
  // Skips blanks first, so position ends just past the returned word; when only blanks remain,
  // start equals the text size and the view is empty.
  while (position < text.size() && IsBlank(text[position])) {
    ++position;
  }
  const size_t start = position;
  while (position < text.size() && !IsBlank(text[position])) {
    ++position;
  }
  return text.substr(start, position - start);
}

// Appends to text rather than replacing it, and ends every line read with '\n'.
bool ReadWholeFile(const std::string& path, std::string& text) {
  TextFileReader file;
  if (!file.Open(path)) {
    return false;
  }
  std::string line;
  while (file.ReadLine(line)) {
    text += line;
    text += '\n';
  }
  return true;
}

// What a cached font was read from.
struct FileStamp {
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Time;
  bool operator==(const FileStamp&) const = default;
};

// A cached font counts as unchanged only while both size and last write time match.
bool StampOf(const std::string& path, FileStamp& stamp) {
  std::error_code error;
  stamp.Size = std::filesystem::file_size(path, error);
  if (error) {
    return false;
  }
  stamp.Time = std::filesystem::last_write_time(path, error);
  return !error;
}

}  // namespace

// Every word of up to four characters is paired with the word after it, so a short value becomes a
// key too: "0041 ab 0042 cd" yields 0041→ab, ab→0042, 0042→cd. The views point into Text, and
// try_emplace keeps the first pair for a repeated key.
StrokeFont::StrokeFont(std::string text) : Text(std::move(text)) {
  size_t position = 0;
  std::string_view word = NextWord(Text, position);
  while (!word.empty()) {
    const std::string_view next = NextWord(Text, position);
    if (word.size() <= kLongestKey && !next.empty()) {
      Glyphs.try_emplace(word, next);
    }
    word = next;
  }
}

bool StrokeFont::Glyph(std::string_view key, std::string_view& word) const {
  const auto found = Glyphs.find(key);
  // On a miss, word keeps its previous value.
  if (found == Glyphs.end()) {
    return false;
  }
  word = found->second;
  return true;
}

std::shared_ptr<const StrokeFont> LoadStrokeFont(const std::string& path) {
  struct Cached {
    FileStamp Stamp;
    std::shared_ptr<const StrokeFont> Font;
  };
  static std::mutex guard;
  static std::map<std::string, Cached> fonts;
  FileStamp stamp;
  // The stamp is read before locking, so an unreadable file returns without touching the cache.
  if (!StampOf(path, stamp)) {
    return nullptr;
  }
  const std::lock_guard<std::mutex> lock(guard);
  // operator[] adds an empty entry for a new path; its null Font forces the read below, and a
  // failed read erases it again.
  Cached& cached = fonts[path];
  if (cached.Font == nullptr || !(cached.Stamp == stamp)) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
      fonts.erase(path);
      return nullptr;
    }
    cached = {stamp, std::make_shared<const StrokeFont>(std::move(text))};
  }
  return cached.Font;
}

bool FindStrokeGlyph(const StrokeFont& font, unsigned char first, unsigned char second,
                     char (&glyph)[256]) {
  // Two-byte characters print both bytes in hex (0x30, 0x21 gives "3021"); otherwise first alone
  // is padded to four digits (0x41 gives "0041").
  char key[8];
  if (first >= 0x21 && second != 0) {
    std::snprintf(key, sizeof key, "%X%X", first, second);
  } else {
    std::snprintf(key, sizeof key, "%04X", first);
  }
  std::string_view word;
  if (!font.Glyph(key, word)) {
    return false;
  }
  CopyField(glyph, word);
  return true;
}
