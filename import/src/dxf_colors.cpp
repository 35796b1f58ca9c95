// Stored colours of DXF colour numbers and pen styles of line-type names.
#include <cstdlib>
#include <cstring>

#include "dxf_reader.h"

namespace {

constexpr int kShades = 10;

// Levels of the colour numbers 10 to 249 by hue row (|n| / 10) and shade (|n| % 10): the blue
// component of each colour.
constexpr int kRowsOneToNine[kShades] = {0, 127, 0, 102, 0, 76, 0, 63, 0, 38};
constexpr int kRowTen[kShades] = {63, 159, 51, 127, 38, 95, 31, 79, 19, 47};
constexpr int kRowEleven[kShades] = {127, 191, 102, 153, 76, 114, 63, 95, 38, 57};
constexpr int kRowTwelve[kShades] = {191, 223, 153, 178, 114, 133, 95, 111, 57, 66};
constexpr int kRowsThirteenToTwentyOne[kShades] = {255, 255, 204, 204, 152, 152, 127, 127, 76, 76};
constexpr int kRowTwentyThree[kShades] = {127, 191, 102, 153, 76, 114, 61, 95, 38, 57};

// The same component for the standard colours 1 to 9 (red, yellow, green, cyan, blue, magenta,
// white, dark and light grey) and the greys 250 to 255; 0 (by block), 256 (by layer) and 257
// (by entity) have no colour of their own.
constexpr int kStandardColors[10] = {0, 0, 0, 0, 255, 255, 255, 255, 128, 192};
constexpr int kGreys[6] = {51, 91, 132, 173, 214, 255};

int ShadeLevel(int row, int shade) {
  if (row <= 9) {
    return kRowsOneToNine[shade];
  }
  if (row <= 12 || row >= 22) {
    switch (row) {
      case 10:
      case 24:
        return kRowTen[shade];
      case 11:
        return kRowEleven[shade];
      case 23:
        return kRowTwentyThree[shade];
      default:
        return kRowTwelve[shade];
    }
  }
  return kRowsThirteenToTwentyOne[shade];
}

int Level(int magnitude) {
  if (magnitude >= 10 && magnitude <= 249) {
    return ShadeLevel(magnitude / kShades, magnitude % kShades);
  }
  if (magnitude >= 1 && magnitude <= 9) {
    return kStandardColors[magnitude];
  }
  if (magnitude >= 250 && magnitude <= 255) {
    return kGreys[magnitude - 250];
  }
  return 0;
}

}  // namespace

int AciColorLevel(int color) {
  if (color < -257 || color > 257) {
    return 0;
  }
  int level = Level(std::abs(color));
  return color < 0 ? -level : level;
}

int LineTypeByName(const char* name) {
  static constexpr struct {
    const char* name;
    int value;
  } kLineTypes[] = {
      {"CONTINUOUS", 0}, {"DASHDOT", 3}, {"DASHED", 1}, {"HIDDEN", 0}, {"DOT", 2},
      {"CENTER", 3},     {"PHANTOM", 4}, {"DIVIDE", 4}, {"BORDER", 4},
  };
  for (const auto& type : kLineTypes) {
    if (std::strcmp(name, type.name) == 0) {
      return type.value;
    }
  }
  return 0;
}
