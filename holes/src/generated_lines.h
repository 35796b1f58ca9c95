// Shared pieces of the keyword generators.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Most stepped passes, plunges or zigzag repetitions one generated block may hold.
inline constexpr int kMaxGeneratedPasses = 10000;

// Lines of one generated block; numbers print with "%.3lf" or "%lf".
class GeneratedLines {
 public:
  GeneratedLines(std::string& out, bool dec3) : Out(out), Dec3(dec3) {}
  bool ThreeDecimals() const { return Dec3; }
  // A number in the block's form.
  std::string N(double value) const;
  // A number with six decimals whatever the form.
  static std::string N6(double value);
  // One line made of the parts.
  template <typename... Parts>
  void Line(const Parts&... parts) {
    (Out.append(std::string_view(parts)), ...);
    Out += '\n';
  }

 private:
  std::string& Out;
  bool Dec3;
};

// The parts joined into one text.
template <typename... Parts>
std::string Join(const Parts&... parts) {
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}

// "X<x>Y<y>" with the numbers in the block's form.
std::string XY(const GeneratedLines& lines, double x, double y);
// Rapid move over (x, y) and down to the R level.
void WriteApproach(GeneratedLines& lines, double x, double y, double r);
// Rapid back up to the R level, then to the initial height.
void WriteRetract(GeneratedLines& lines, double r, double initz);

// Values of the capital address letters of a line (absent letters read 0).
class LetterValues {
 public:
  double operator[](char letter) const { return Values[letter - 'A']; }
  // Reads the letters in the given order; false with the error of the first that fails.
  bool Read(std::string_view line, std::string_view letters, std::string* error);

 private:
  std::array<double, 26> Values{};
};

// Depths of the passes: R - Q, R - 2Q, ... while above Z (none when Q is not above 0), then Z
// itself. False when there would be more than kMaxGeneratedPasses stepped passes.
bool PassDepths(double r, double q, double z, std::vector<double>& depths, std::string* error);

// Error text for a block that would need more than kMaxGeneratedPasses of something.
std::string TooManyError(const char* what);

// Dwell value as the general float-to-text conversion prints it (500, 0.5).
std::string DwellText(double p);
