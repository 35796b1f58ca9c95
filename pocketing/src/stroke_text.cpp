// Stroke text: the glyphs of a text laid out, scaled, turned and written as path elements.
#include "pocketing/stroke_text.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

namespace {

// Grid units per text height.
constexpr double kGridUnit = 0.03125;
// The advance of a character of the monospace layout, in grid units.
constexpr int kMonospaceAdvance = 30;

// One character of the text: its own bytes (a NUL-terminated label part) and the two bytes its
// glyph's key is made of (the second 0 for a one-byte character).
struct TextCharacter {
  char Bytes[3] = {};
  unsigned char First = 0;
  unsigned char Second = 0;
};

bool IsTrailByte(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// JIS X 0208 row and cell of a Shift_JIS double-byte character; the arithmetic runs modulo 256.
void ShiftJisToJis(unsigned char& b1, unsigned char& b2) {
  if (b1 >= 0xE0) {
    b1 -= 0x40;
  }
  b1 = static_cast<unsigned char>((b1 + 0x7F) * 2);
  if (b2 >= 0x80) {
    b2 -= 1;
  }
  if (b2 >= 0x9E) {
    b1 += 1;
    b2 -= 0x9E;
  } else {
    b2 -= 0x40;
  }
  b1 += 0x21;
  b2 += 0x21;
}

// Where a character ends the text: at its end, or at a lead byte without its trail byte.
enum class Reading { Character, End, Invalid };

// The character at bytes[i]; i moves onto its last byte.
Reading ReadCharacter(std::string_view bytes, size_t& i, TextCharacter& c) {
  const auto first = static_cast<unsigned char>(bytes[i]);
  c.Bytes[0] = bytes[i];
  c.First = first;
  if (!IsSjisLeadByte(first)) {
    return Reading::Character;
  }
  if (i + 1 >= bytes.size()) {
    return Reading::End;
  }
  const auto second = static_cast<unsigned char>(bytes[++i]);
  if (!IsTrailByte(second)) {
    return Reading::Invalid;
  }
  c.Bytes[1] = bytes[i];
  c.Second = second;
  ShiftJisToJis(c.First, c.Second);
  return Reading::Character;
}

// Lays the glyphs out and writes their moves and strokes.
class StrokeWriter {
 public:
  StrokeWriter(const MText& text, const LPoint& start)
      : Text(text), Start(start), Unit(text.Height * kGridUnit), OriginX(text.x) {}

  // Draws the character's stroke word, then moves the origin on.
  void Character(const TextCharacter& c, const char (&glyph)[256]) {
    CopyField(Label, c.Bytes);
    Piece = 0;
    // Every glyph starts from its origin with the pen up, so that a glyph that draws before
    // any pen-up code starts with a move.
    Lift();
    px = py = cx = cy = 0;
    for (size_t n = 0; n < sizeof glyph && glyph[n] != 0 && glyph[n] != ' '; ++n) {
      Code(static_cast<unsigned char>(glyph[n]));
    }
    const double advance = Text.Flag != 0 ? kMonospaceAdvance : Widest;
    OriginX += advance * Unit + Text.Length * Unit;
  }

  // The last stroke ends with the pen lifted.
  void Finish() { Lift(); }

  TrimLines Path;

 private:
  void Code(unsigned char b) {
    if (b >= 0x21 && b <= 0x26) {
      PenUpX(b - 0x21);
    } else if (b >= 0x28 && b <= 0x3F) {
      PenUpX(b - 0x22);
    } else if (b >= 0x40 && b <= 0x5B) {
      cx = b - 0x40;
      Draw();
    } else if (b == 0x5E || b == 0x5F) {
      cx = b - 0x41;
      Draw();
    } else if (b >= 0x60 && b <= 0x7D) {
      cx = b - 0x60;
    } else if (b == 0x7E) {
      px = 0;
      Lift();
    } else if (b >= 0xA1 && b <= 0xBF) {
      py = cy = b - 0xA0;
      Lift();
    } else if (b >= 0xC0 && b <= 0xDF) {
      cy = b - 0xC0;
      Draw();
      Widest = std::max(Widest, cx);
    }
  }

  void PenUpX(int x) {
    px = cx = x;
    Lift();
  }

  void Lift() {
    if (PenDown && Path.Lines.Count > 0) {
      Path.Lines.Data[Path.Lines.Count - 1].ZMove = kDepthToggle;
    }
    PenDown = false;
  }

  // The stroke from the previous to the current grid point, after a move to its start when the
  // pen is up.
  void Draw() {
    const LPoint from = GridPoint(px, py);
    if (!PenDown) {
      TRIMLINE move;
      move.Start = FirstMove ? Plane(Start) : Path.Lines.Data[Path.Lines.Count - 1].End;
      move.End = from;
      move.G = kRapidMotion;
      move.ZMove = kDepthToggle;
      std::snprintf(move.Label, sizeof move.Label, "%s%s%d", FirstMove ? "StartTo" : "", Label,
                    Piece);
      Path.Lines.Add(move);
      FirstMove = false;
      PenDown = true;
    }
    TRIMLINE stroke;
    stroke.Start = from;
    stroke.End = GridPoint(cx, cy);
    stroke.G = kFeedMotion;
    std::snprintf(stroke.Label, sizeof stroke.Label, "%s%d", Label, Piece);
    Path.Lines.Add(stroke);
    ++Piece;
    px = cx;
    py = cy;
  }

  static LPoint Plane(const LPoint& p) { return LPoint(ZeroSnap(p.x), ZeroSnap(p.y), 0); }

  // A grid point of the current character, turned about the text's position.
  LPoint GridPoint(int x, int y) const {
    const LPoint centre(Text.x, Text.y);
    LPoint p(OriginX + Unit * x, Text.y + Unit * y);
    _roundp(&centre, &p, Text.Angle);
    return Plane(p);
  }

  const MText& Text;
  const LPoint& Start;
  const double Unit;
  double OriginX;
  char Label[3] = {};
  int Piece = 0;
  int px = 0, py = 0, cx = 0, cy = 0;
  int Widest = 0;
  bool PenDown = false;
  bool FirstMove = true;
};

}  // namespace

int StrokeTextToPlot(TrimLines& out, const MText& text, const StrokeFont& font,
                     const LPoint& start) {
  StrokeWriter writer(text, start);
  const std::string_view bytes = FieldText(text.Text);
  for (size_t i = 0; i < bytes.size(); ++i) {
    TextCharacter c;
    const Reading reading = ReadCharacter(bytes, i, c);
    if (reading == Reading::End) {
      break;
    }
    char glyph[256];
    if (reading == Reading::Invalid || !FindStrokeGlyph(font, c.First, c.Second, glyph)) {
      return kStrokeGlyphMissing;
    }
    writer.Character(c, glyph);
  }
  writer.Finish();
  out.Lines.Assign(writer.Path.Lines);
  out.Mark = 0;
  out.Failed = 0;
  return kStrokeTextDone;
}

int StrokeTextToPlot(TrimLines& out, const MText& text, const std::string& fontPath,
                     const LPoint& start) {
  const std::shared_ptr<const StrokeFont> font = LoadStrokeFont(fontPath);
  if (font == nullptr) {
    return kStrokeFontUnreadable;
  }
  return StrokeTextToPlot(out, text, *font, start);
}
