// MTEXT entities: the whole text, its control codes, its braced group and its placement.
#include <cmath>

#include "dxf_reader.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"

namespace {

// Byte offset of the first occurrence of pattern (ASCII) at or after from that starts a
// character, so that the second byte of a Shift_JIS character is never taken for a code;
// npos when there is none.
size_t FindCode(std::string_view text, std::string_view pattern, size_t from = 0) {
  for (size_t i = from; i < text.size();) {
    if (text.compare(i, pattern.size(), pattern) == 0) {
      return i;
    }
    i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return std::string_view::npos;
}

const std::string& CodePointText(std::string_view digits) {
  static const struct {
    const char* digits;
    std::string text;
  } kCodePoints[] = {
      {"00D7", "x"},
      {"00B0", Utf8ToCp932("°")},
      {"00B1", Utf8ToCp932("±")},
      {"2205", Utf8ToCp932("Φ")},
      {"2261", Utf8ToCp932("≒")},
      {"2260", Utf8ToCp932("≠")},
  };
  static const std::string kUnknown = "?";
  for (const auto& point : kCodePoints) {
    if (digits == point.digits) {
      return point.text;
    }
  }
  return kUnknown;
}

// Replaces every occurrence of code, with the tail bytes after it, by what replace gives for the
// tail.
template <typename Replace>
void ReplaceCodes(std::string& text, std::string_view code, size_t tail, Replace replace) {
  size_t at = FindCode(text, code);
  if (at == std::string::npos) {
    return;
  }
  std::string out = text.substr(0, at);
  while (at != std::string::npos) {
    size_t end = std::min(text.size(), at + code.size() + tail);
    out += replace(std::string_view(text).substr(at + code.size(), end - at - code.size()));
    size_t next = FindCode(text, code, end);
    out.append(text, end, (next == std::string::npos ? text.size() : next) - end);
    at = next;
  }
  text = std::move(out);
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

}  // namespace

void TranslateMTextCodes(std::string& text) {
  static const std::string kPlusMinus = Utf8ToCp932("±");
  size_t alignment = FindCode(text, "\\A");
  if (alignment != std::string::npos) {
    text.erase(alignment, 4);
  }
  ReplaceCodes(text, "\\U+", 4, CodePointText);
  ReplaceCodes(text, "%%P", 0, [](std::string_view) { return kPlusMinus; });
}

double SplitMTextBraces(std::string& s1, std::string& s2) {
  size_t open = FindCode(s1, "{");
  size_t close = FindCode(s1, "}");
  if (open == std::string::npos || close == std::string::npos) {
    return -1;
  }
  if (close > open) {
    s2 = s1.substr(open + 1, close - open - 1);
    s1.erase(open, close - open + 1);
  } else {
    s2.clear();
  }
  size_t height = FindCode(s2, "\\H");
  if (height == std::string::npos) {
    return 1.0;
  }
  size_t end = FindCode(s2, "x;", height + 2);
  if (end == std::string::npos) {
    return 1.0;
  }
  double factor = 1.0;
  if (!ParseDouble(std::string_view(s2).substr(height + 2, end - height - 2), factor)) {
    factor = 1.0;
  }
  s2.erase(height, end + 2 - height);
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
        chunks += reader->Line;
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
  std::string whole = DxfText(reader, chunks + last);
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
