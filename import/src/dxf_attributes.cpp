// The attributes every entity reader shares: layer, line type, colour, thickness and owner.
#include <cstring>

#include "dxf_reader.h"

namespace {

constexpr int kColorByLayer = 256;

}  // namespace

bool IsDxfHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads the text as a hexadecimal handle with optional spaces on either side, so " 1A " gives 26;
// no digits or any other trailing character (as in "12G") gives 0.
int ParseDxfHandle(std::string_view text) {
  // Read as a C string: the text ends at its first NUL.
  text = text.substr(0, text.find('\0'));
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  long long value = 0;
  int digits = 0;
  for (; i < text.size() && IsDxfHexDigit(text[i]); ++i, ++digits) {
    // The check comes before the multiply, so a long run of digits stops here and the long long
    // never overflows.
    if (value > 0x7FFFFFFF) {
      return 0;
    }
    value = value * 16 + (text[i] <= '9' ? text[i] - '0' : (text[i] | 0x20) - 'a' + 10);
  }
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  // A value beyond int range is also refused: "80000000" reaches 0x80000000 after its eighth digit
  // and gives 0.
  if (digits == 0 || i < text.size() || value > 0x7FFFFFFF) {
    return 0;
  }
  return static_cast<int>(value);
}

// The returned state's Accepted bits decide which attribute codes ReadDxfAttribute takes for this
// entity.
DxfAttributes StartDxfAttributes(MObj& attributes, unsigned accepted) {
  attributes.Layer = 0;
  attributes.Color = 0;
  attributes.Width = 1;
  attributes.LineType = 0;
  DxfAttributes state;
  state.Accepted = accepted;
  return state;
}

// True when the current pair was an accepted attribute code and has been consumed; false leaves
// the pair to the caller, also for attribute codes not in Accepted.
bool ReadDxfAttribute(TDxfFile* reader, MObj& attributes, DxfAttributes& state) {
  const std::string_view value = reader->Line;
  switch (reader->Code) {
    case 8:
      if (!(state.Accepted & kDxfLayer)) {
        return false;
      }
      attributes.Layer = DxfLayerNumber(reader, DxfText(reader));
      state.HasLayer = true;
      return true;
    case 6:
      if (!(state.Accepted & kDxfLineType)) {
        return false;
      }
      state.LineTypeByLayer = value == "BYLAYER";
      attributes.LineType = static_cast<unsigned char>(LineTypeByName(std::string(value).c_str()));
      return true;
    case 62:
      if (!(state.Accepted & kDxfColor)) {
        return false;
      }
      // Both "BYLAYER" and the number 256 defer the colour to FinishDxfAttributes; until then the
      // stored level is AciColorLevel's, which is 0 for 256.
      state.ColorByLayer = value.compare(0, 7, "BYLAYER") == 0 || DxfInt(reader) == kColorByLayer;
      attributes.Color = AciColorLevel(DxfInt(reader));
      return true;
    case 39:
      if (!(state.Accepted & kDxfThickness)) {
        return false;
      }
      attributes.Width = DxfInt(reader);
      return true;
    case 330:
      if (!(state.Accepted & kDxfOwner)) {
        return false;
      }
      state.Owner = ParseDxfHandle(value);
      return true;
  }
  return false;
}

// Must run after all pairs are read, since the layer may come after the colour or line type; with
// no layer pair the layer "0" is used, and by-layer colour and line type come from the final
// layer.
void FinishDxfAttributes(TDxfFile* reader, MObj& attributes, const DxfAttributes& state) {
  if (!state.HasLayer) {
    attributes.Layer = DxfLayerNumber(reader, "0");
  }
  if (state.ColorByLayer) {
    attributes.Color = DxfLayerColor(reader, attributes.Layer);
  }
  if (state.LineTypeByLayer) {
    attributes.LineType = static_cast<unsigned char>(DxfLayerLineType(reader, attributes.Layer));
  }
}
