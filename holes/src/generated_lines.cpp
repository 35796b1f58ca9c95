/*
 * Shared pieces of the keyword generators. They format numbers in the block's form, write approach
 * and retract moves, read letter values and step the pass depths.
 */
#include "generated_lines.h"

#include "holes/keyword_programs.h"
#include "platform/number_text.h"
#include "platform/write_failure.h"

std::string GeneratedLines::N(double value) const {
  return FormatText(Dec3 ? "%.3f" : "%f", value);
}

std::string GeneratedLines::N6(double value) {
  return FormatText("%f", value);
}

std::string XY(const GeneratedLines& lines, double x, double y) {
  return Join("X", lines.N(x), "Y", lines.N(y));
}

void WriteApproach(GeneratedLines& lines, double x, double y, double r) {
  lines.Line("G90G0", XY(lines, x, y));
  lines.Line("Z", lines.N(r));
}

void WriteRetract(GeneratedLines& lines, double r, double initz) {
  // Only the three-decimal form restates G90 in the retract.
  lines.Line((lines.ThreeDecimals() ? "G90G0Z" : "G0Z"), lines.N(r));
  lines.Line("Z", lines.N(initz));
}

bool LetterValues::Read(std::string_view line, std::string_view letters, std::string* error) {
  for (char letter : letters) {
    // The index letter - 'A' assumes capital letters.
    if (!ParseLetterValue(line, letter, Values[letter - 'A'], error)) {
      return false;
    }
  }
  return true;
}

bool PassDepths(double r, double q, double z, std::vector<double>& depths, std::string* error) {
  depths.clear();
  // For example, R=5, Q=2 and Z=-3 give 3, 1 and -1, and the loop stops at k=4 because -3 is not
  // above Z. Then -3 is appended. The limit is checked before the push, so up to
  // kMaxGeneratedPasses stepped depths are kept.
  for (int k = 1; q > 0 && r - k * q > z; ++k) {
    if (k > kMaxGeneratedPasses) {
      return Fail(error, TooManyError("passes"));
    }
    depths.push_back(r - k * q);
  }
  depths.push_back(z);
  return true;
}

std::string TooManyError(const char* what) {
  return FormatText("more than %d %s", kMaxGeneratedPasses, what);
}

std::string DwellText(double p) {
  return FormatText("%.15g", p);
}
