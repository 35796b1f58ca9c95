// Stroke fonts: a text file of words in which a character's key ("%04X" of a one-byte
// character, "%X%X" of the JIS row and cell of a two-byte one) is followed by its stroke word.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// The glyphs of one font file, read once. A key's glyph is the word after the key's first
// occurrence, whatever the lines; words of any length are read.
class StrokeFont {
 public:
  explicit StrokeFont(std::string text);
  StrokeFont(const StrokeFont&) = delete;
  StrokeFont& operator=(const StrokeFont&) = delete;

  // The stroke word of the key; false when the font has none.
  bool Glyph(std::string_view key, std::string_view& word) const;

 private:
  std::string Text;
  std::unordered_map<std::string_view, std::string_view> Glyphs;
};

// The font of the file, read when first asked for and again only after the file changed (its
// size or modification time); nullptr when it cannot be read.
std::shared_ptr<const StrokeFont> LoadStrokeFont(const std::string& path);

// The stroke word of a character, cut to 255 bytes and terminated, into glyph; the key is built
// from both bytes when the first is 0x21 or more and the second is not 0, else from the first.
// False, with glyph untouched, when the font has no such glyph.
bool FindStrokeGlyph(const StrokeFont& font, unsigned char first, unsigned char second,
                     char (&glyph)[256]);
