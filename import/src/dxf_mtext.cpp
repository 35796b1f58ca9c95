// MTEXT entities: the whole text, its control codes, its braced group and its placement.
#include <cmath>
#include <filesystem>
#include <new>
#include <vector>

#include "dxf_reader.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// Codes whose argument runs up to and including the next ";", and codes without argument: both
// only format the text.
constexpr std::string_view kArgumentCodes = "ACcHWQTfFp";
constexpr std::string_view kSwitchCodes = "LlOoKk";
// The escapes that SplitMTextBraces resolves once it has found the braced group.
constexpr std::string_view kEscaped = "\\{}";

bool IsLeadByteAt(std::string_view text, size_t i) {
  return IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
}

// Offset after the code at at (a backslash and what follows it): after the ";" that ends the
// argument of a formatting code (or at the end of the text), after the letter of any other code
// the translation knows, after the backslash alone when it starts no such code.
size_t CodeEnd(std::string_view text, size_t at) {
  static constexpr std::string_view kOtherCodes = "P~S";
  char code = text[at + 1];
  if (code == 'U') {
    return text.compare(at, 3, "\\U+") == 0 ? at + 3 : at + 1;
  }
  if (kArgumentCodes.find(code) != std::string_view::npos) {
    size_t end = FindDxfCode(text, ";", at + 2);
    return end == std::string_view::npos ? text.size() : end + 1;
  }
  bool known = (kSwitchCodes.find(code) != std::string_view::npos ||
                kEscaped.find(code) != std::string_view::npos ||
                kOtherCodes.find(code) != std::string_view::npos);
  return at + (known ? 2 : 1);
}

// The argument of the first relative height code ("\H0.7x;") at the top level of the braced
// group that opens at open, "0.7x"; empty when the group has none or is never closed. Codes are
// passed over as the translation passes over them, so that the group ends where it ends there.
std::string GroupHeight(std::string_view text, size_t open) {
  std::string height;
  int depth = 0;
  for (size_t i = open + 1; i < text.size();) {
    char c = text[i];
    if (IsLeadByteAt(text, i)) {
      i += 2;
    } else if (c == '\\' && i + 1 < text.size()) {
      size_t end = CodeEnd(text, i);
      std::string_view argument = text.substr(i + 2, end - i - 2);
      if (text[i + 1] == 'H' && depth == 0 && height.empty() && argument.size() > 1 &&
          argument.substr(argument.size() - 2) == "x;") {
        height = argument.substr(0, argument.size() - 1);
      }
      i = end;
    } else {
      depth += c == '{' ? 1 : c == '}' ? -1 : 0;
      if (depth < 0) {
        return height;
      }
      ++i;
    }
  }
  return "";
}

// The translation of one MTEXT text (TranslateMTextCodes), left to right.
class MTextTranslation {
 public:
  explicit MTextTranslation(std::string_view text) : Text(text) {}

  // Whether the text holds nothing to translate, so that it stays as it is.
  bool IsPlain() const { return PlainEnd(0) == Text.size(); }

  std::string Run() {
    static const std::string kPlusMinus = Utf8ToCp932("±");
    Out.reserve(Text.size());
    for (size_t i = 0; i < Text.size();) {
      const size_t plain = PlainEnd(i);
      Out.append(Text, i, plain - i);
      i = plain;
      if (i == Text.size()) {
        break;
      }
      char c = Text[i];
      if (c == '\\') {
        i = Code(i);
      } else if (c == '{' || c == '}') {
        c == '{' ? Open(i) : Close();
        ++i;
      } else if (Text.compare(i, 3, "%%P") == 0) {
        Out += kPlusMinus;
        i += 3;
      } else if (Stacking && c != '%') {
        // "\S a^b;", "\S a/b;" and "\S a#b;" become "a/b".
        Out += c == ';' ? "" : "/";
        Stacking = c != ';';
        ++i;
      } else {
        Out += c;
        ++i;
      }
    }
    return std::move(Out);
  }

 private:
  // The offset of the first character at or after from that the translation does not copy as it
  // is: a code, a brace, "%", or while stacking "^", "#" and ";". A backslash that ends the text
  // starts no code, and a double-byte character is never one.
  size_t PlainEnd(size_t from) const {
    for (size_t i = from; i < Text.size();) {
      const char c = Text[i];
      if (static_cast<unsigned char>(c) >= 0x80) {
        i += IsLeadByteAt(Text, i) ? 2 : 1;
        continue;
      }
      if ((c == '\\' && i + 1 < Text.size()) || c == '{' || c == '}' || c == '%' ||
          (Stacking && (c == '^' || c == '#' || c == ';'))) {
        return i;
      }
      ++i;
    }
    return Text.size();
  }

  // Translates the code at at; the offset after it.
  size_t Code(size_t at) {
    char code = Text[at + 1];
    if (kEscaped.find(code) != std::string_view::npos || code == 'P') {
      Out.append(Text, at, 2);
    } else if (code == '~') {
      Out += ' ';
    } else if (code == 'U' && CodeEnd(Text, at) > at + 1) {
      return AppendDxfCodePoint(Text, at, Out);
    } else if (code == 'S') {
      Stacking = true;
    } else if (CodeEnd(Text, at) == at + 1) {
      Out += '\\';
    }
    return CodeEnd(Text, at);
  }

  // A brace opens a group: the first at the top level that sets a relative height is kept.
  void Open(size_t at) {
    std::string height = Kept || !Groups.empty() ? "" : GroupHeight(Text, at);
    Kept = Kept || !height.empty();
    Groups.push_back(!height.empty());
    if (!height.empty()) {
      Out += "{\\H" + height + ";";
    }
  }

  void Close() {
    if (!Groups.empty() && Groups.back()) {
      Out += '}';
    }
    if (!Groups.empty()) {
      Groups.pop_back();
    }
  }

  std::string_view Text;
  std::string Out;
  std::vector<bool> Groups;  // for each open brace: whether it opens the group kept
  bool Kept = false;
  bool Stacking = false;  // inside the numbers of "\S"
};

// Offset of the first brace (ASCII) at or after from that starts a character and is no escape;
// npos when there is none.
size_t FindBrace(std::string_view text, char brace, size_t from = 0) {
  // Most texts hold no byte of the brace at all.
  if (text.find(brace, from) == std::string_view::npos) {
    return std::string_view::npos;
  }
  for (size_t i = from; i < text.size();) {
    if (text[i] == brace) {
      return i;
    }
    i += IsLeadByteAt(text, i) || (text[i] == '\\' && i + 1 < text.size()) ? 2 : 1;
  }
  return std::string_view::npos;
}

// "\\", "\{" and "\}" become their characters, in place.
void ResolveEscapes(std::string& text) {
  if (text.find('\\') == std::string::npos) {
    return;
  }
  size_t to = 0;
  for (size_t i = 0; i < text.size();) {
    size_t width = IsLeadByteAt(text, i) ? 2 : 1;
    if (text[i] == '\\' && i + 1 < text.size() && kEscaped.find(text[i + 1]) != std::string::npos) {
      ++i;
    }
    for (size_t end = i + width; i < end && i < text.size(); ++i) {
      text[to++] = text[i];
    }
  }
  text.resize(to);
}

// The text's angle from its direction vector, in degrees.
double DirectionAngle(double dx, double dy) {
  dx = ZeroSnap(dx);
  dy = ZeroSnap(dy);
  if (dx == 0 && dy == 0) {
    return 0;
  }
  return std::atan2(dy, dx) * 180 / PI;
}

// Moves the insertion point of attachment k (1 top left .. 9 bottom right) to the bottom left.
void ShiftByAttachment(MText& text, int k, double width, double height) {
  if (k < 1 || k > 9) {
    return;
  }
  int column = (k - 1) % 3;
  int row = (k - 1) / 3;
  text.x -= width * column / 2;
  text.y -= height * (2 - row) / 2;
}

// Appends the current value to the pieces of a long text. Pieces past kLongText take room for
// the rest of the file at once, as no text can be longer, so that the text is not copied again
// and again as it grows; where that room cannot be had it grows as usual.
void AppendPiece(const TDxfFile* reader, std::string& pieces) {
  constexpr size_t kLongText = size_t{1} << 20;
  const size_t size = pieces.size() + reader->Line.size();
  if (size > pieces.capacity() && pieces.size() >= kLongText) {
    std::error_code error;
    const uintmax_t fileBytes = std::filesystem::file_size(reader->Path, error);
    const long at = reader->File.Tell();
    if (!error && at >= 0 && fileBytes > static_cast<uintmax_t>(at)) {
      try {
        pieces.reserve(size + (fileBytes - at));
      } catch (const std::bad_alloc&) {
      }
    }
  }
  pieces += reader->Line;
}

}  // namespace

void TranslateMTextCodes(std::string& text) {
  MTextTranslation translation(text);
  if (!translation.IsPlain()) {
    text = translation.Run();
  }
}

double SplitMTextBraces(std::string& s1, std::string& s2) {
  double factor = -1;
  size_t open = FindBrace(s1, '{');
  size_t close = FindBrace(s1, '}');
  if (open != std::string::npos && close != std::string::npos) {
    factor = 1.0;
    if (close > open) {
      s2 = s1.substr(open + 1, close - open - 1);
      s1.erase(open, close - open + 1);
    } else {
      s2.clear();
    }
    size_t height = FindDxfCode(s2, "\\H");
    size_t end = height == std::string::npos ? height : FindDxfCode(s2, "x;", height + 2);
    if (end != std::string::npos) {
      if (!ParseDouble(std::string_view(s2).substr(height + 2, end - height - 2), factor)) {
        factor = 1.0;
      }
      s2.erase(height, end + 2 - height);
    }
  }
  ResolveEscapes(s1);
  ResolveEscapes(s2);
  return factor;
}

int ReadDxfMText(TDxfFile* reader, MText& text) {
  StartDxfText(text);
  std::string chunks;
  std::string last;
  double x = 0, y = 0, dx = 0, dy = 0, ha = 0, w = 0;
  int k = 0;
  bool fromDirection = false;
  int owner = ReadDxfEntityPairs(reader, text, kDxfLayer | kDxfColor | kDxfOwner, [&](int code) {
    switch (code) {
      case 1:
        last = reader->Line;
        break;
      case 3:
        AppendPiece(reader, chunks);
        break;
      case 10:
        x = DxfDouble(reader);
        break;
      case 20:
        y = DxfDouble(reader);
        break;
      case 11:
        dx = DxfDouble(reader);
        fromDirection = true;
        break;
      case 21:
        dy = DxfDouble(reader);
        break;
      case 40:
        ha = text.Height = DxfDouble(reader);
        break;
      case 41:
        w = DxfDouble(reader);
        break;
      case 50:
        text.Angle = DxfDouble(reader);
        fromDirection = false;
        break;
      case 71:
        k = DxfInt(reader);
        break;
    }
  });
  // The pieces are joined before conversion: a piece may end inside a character.
  std::string whole = std::move(chunks);
  whole += last;
  ToDxfCodePage(reader, whole);
  TranslateMTextCodes(whole);
  if (fromDirection) {
    text.Angle = DirectionAngle(dx, dy);
  }
  text.x = x;
  text.y = y;
  if (w == 0) {
    w = static_cast<double>(whole.size()) * ha * 0.5;
  }
  ShiftByAttachment(text, k, w, ha);
  std::string braced;
  double factor = SplitMTextBraces(whole, braced);
  if (factor != -1) {
    CopyField(text.AltText, braced);
    text.CharWidth = text.Height * factor;
  }
  CopyField(text.Text, whole);
  return owner;
}
