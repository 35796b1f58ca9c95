// A ".mi" text record into a text entity placed by its justification.
#include <string>

#include "import/mi_document.h"
#include "platform/fixed_field.h"

namespace {

// Double-byte characters of a Shift_JIS line.
int DoubleByteCount(const std::string& line) {
  int count = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (IsSjisLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size()) {
      ++count;
      ++i;
    }
  }
  return count;
}

// Character count of the longest line, a double-byte character counting one and a half, less
// one.
int TextCount(const MARRY<std::string>& lines) {
  const std::string* longest = nullptr;
  for (int i = 0; i < lines.Count; ++i) {
    if (longest == nullptr || lines.Data[i].size() > longest->size()) {
      longest = &lines.Data[i];
    }
  }
  double length = longest == nullptr ? 0.0 : static_cast<double>(longest->size());
  int doubleBytes = longest == nullptr ? 0 : DoubleByteCount(*longest);
  return static_cast<int>(length - 2.0 * doubleBytes + 1.5 * doubleBytes - 1.0);
}

}  // namespace

void PlaceMiText(const mi_text& text, MText& out) {
  MObj attributes;
  SetMiAttributes(text, attributes);
  out.Color = attributes.Color;
  out.Visible = attributes.Visible;
  CopyField(out.Text, text.TextLines.Count > 0 ? text.TextLines.Data[0] : std::string());
  out.Height = text.Height;
  out.Length = TextCount(text.TextLines) * text.CharWidth;
  out.z = 0;
  // Justification 1..9: columns left, centre, right; rows bottom, middle, top. Others count as 1.
  int origin = text.Origin >= 1 && text.Origin <= 9 ? text.Origin : 1;
  int column = (origin - 1) % 3;
  int row = (origin - 1) / 3;
  out.x = text.X - out.Length * column / 2.0;
  out.y = text.Y - text.Height * row / 2.0;
}
