// Colour values of the UI layer: 0x00BBGGRR, red in the low byte.
#pragma once

#include <QColor>
#include <cstdint>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// The answer of a pixel read outside the surface.
inline constexpr TColor clInvalid = -1;

inline constexpr TColor RGBToColor(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
inline constexpr int RedOf(TColor c) {
  return c & 0xFF;
}
inline constexpr int GreenOf(TColor c) {
  return (c >> 8) & 0xFF;
}
inline constexpr int BlueOf(TColor c) {
  return (c >> 16) & 0xFF;
}

// Opaque Qt colour of the value's low 24 bits.
inline QColor ToQColor(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColor FromQColor(const QColor& c) {
  return RGBToColor(c.red(), c.green(), c.blue());
}

// Pixel values of QImage::Format_RGB32 surfaces.
inline constexpr std::uint32_t ToRgb32(TColor c) {
  return 0xFF000000u | (std::uint32_t(RedOf(c)) << 16) | (std::uint32_t(GreenOf(c)) << 8) |
         std::uint32_t(BlueOf(c));
}
inline constexpr TColor FromRgb32(std::uint32_t p) {
  return RGBToColor(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}
