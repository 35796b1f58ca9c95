// MTEXT entities: the whole text, its control codes, its braced group and its placement.
#include <cmath>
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

// Offset after the ";" that ends the argument of the code at at (or the end of the text).
size_t ArgumentEnd(std::string_view text, size_t at) {
  size_t end = FindDxfCode(text, ";", at + 2);
  return end == std::string_view::npos ? text.size() : end + 1;
}

// The argument of the first relative height code ("\H0.7x;") at the top level of the braced
// group that opens at open, "0.7x"; empty when the group has none or is never closed.
std::string GroupHeight(std::string_view text, size_t open) {
  std::string height;
  int depth = 0;
  for (size_t i = open + 1; i < text.size();) {
    char c = text[i];
    if (IsLeadByteAt(text, i)) {
      i += 2;
    } else if (c == '{' || c == '}') {
      depth += c == '{' ? 1 : -1;
      if (depth < 0) {
        return height;
      }
      ++i;
    } else if (c == '\\' && i + 1 < text.size()) {
      size_t end = text[i + 1] == 'H' ? ArgumentEnd(text, i) : i + 2;
      std::string_view argument = text.substr(i + 2, end - i - 3);
      if (depth == 0 && height.empty() && text[end - 1] == ';' && !argument.empty() &&
          argument.back() == 'x') {
        height = argument;
      }
      i = end;
    } else {
      ++i;
    }
  }
  return "";
}

// "\S a^b;", "\S a/b;" and "\S a#b;" at at become "a/b"; the offset after the code.
size_t AppendStack(std::string_view text, size_t at, std::string& out) {
  size_t end = ArgumentEnd(text, at);
  std::string stack(text.substr(at + 2, end - at - 2 - (text[end - 1] == ';' ? 1 : 0)));
  for (std::string_view separator : {"^", "#"}) {
    size_t found = FindDxfCode(stack, separator);
    if (found != std::string::npos) {
      stack[found] = '/';
    }
  }
  TranslateMTextCodes(stack);
  out += stack;
  return end;
}

// Translates the code at at (a backslash and what follows it); the offset after it.
size_t AppendCode(std::string_view text, size_t at, std::string& out) {
  char code = text[at + 1];
  if (kEscaped.find(code) != std::string_view::npos || code == 'P') {
    out.append(text, at, 2);
    return at + 2;
  }
  if (code == '~') {
    out += ' ';
    return at + 2;
  }
  if (code == 'U' && text.compare(at, 3, "\\U+") == 0) {
    return AppendDxfCodePoint(text, at, out);
  }
  if (code == 'S') {
    return AppendStack(text, at, out);
  }
  if (kArgumentCodes.find(code) != std::string_view::npos) {
    return ArgumentEnd(text, at);
  }
  if (kSwitchCodes.find(code) != std::string_view::npos) {
    return at + 2;
  }
  out += '\\';
  return at + 1;
}

// Offset of the first brace (ASCII) at or after from that starts a character and is no escape;
// npos when there is none.
size_t FindBrace(std::string_view text, char brace, size_t from = 0) {
  for (size_t i = from; i < text.size();) {
    if (text[i] == brace) {
      return i;
    }
    i += IsLeadByteAt(text, i) || (text[i] == '\\' && i + 1 < text.size()) ? 2 : 1;
  }
  return std::string_view::npos;
}

// "\\", "\{" and "\}" become their characters.
void ResolveEscapes(std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t width = IsLeadByteAt(text, i) ? 2 : 1;
    if (text[i] == '\\' && i + 1 < text.size() && kEscaped.find(text[i + 1]) != std::string::npos) {
      ++i;
    }
    out.append(text, i, width);
    i += width;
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
  std::string out;
  std::vector<bool> groups;  // for each open brace: whether it opens the group kept for its height
  bool kept = false;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (IsLeadByteAt(text, i)) {
      out.append(text, i, 2);
      i += 2;
    } else if (c == '\\' && i + 1 < text.size()) {
      i = AppendCode(text, i, out);
    } else if (c == '{') {
      std::string height = kept || !groups.empty() ? "" : GroupHeight(text, i);
      kept = kept || !height.empty();
      groups.push_back(!height.empty());
      out += height.empty() ? "" : "{\\H" + height + ";";
      ++i;
    } else if (c == '}') {
      if (!groups.empty() && groups.back()) {
        out += '}';
      }
      if (!groups.empty()) {
        groups.pop_back();
      }
      ++i;
    } else if (text.compare(i, 3, "%%P") == 0) {
      out += kPlusMinus;
      i += 3;
    } else {
      out += c;
      ++i;
    }
  }
  text = std::move(out);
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
  std::string whole = DxfCodePageText(reader, chunks + last);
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
