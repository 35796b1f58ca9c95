#include <cmath>
#include <vector>

#include "generated_lines.h"
#include "holes/keyword_programs.h"
#include "platform/number_text.h"
#include "platform/write_failure.h"

// The laps of both pockets are incremental. Every move is computed from the values as printed
// (three decimals), so that the moves of a lap add up exactly and no lap drifts off the hole.

namespace {

// The value as the pocket lines print it.
double Printed(double value) {
  double printed = value;
  ParseDouble(FormatText("%.3f", value), printed);
  return printed;
}

// A rectangular pocket I by J with corner radius S about the hole (X, Y), cut by a tool of
// radius D: w by h is the rectangle of the corner centres.
struct Pocket {
  double R, Z, Q, X, Y, D, S;
  double w, h;
  int SteppedLaps = 0;
  // Depth the final lap descends from the level of the last stepped lap to Z.
  double FinalStep() const { return Printed(R) - SteppedLaps * Printed(Q) - Printed(Z); }
};

bool ReadPocket(std::string_view line, std::string_view letters, Pocket& pocket, LetterValues& v,
                std::string* error) {
  if (!v.Read(line, letters, error)) {
    return false;
  }
  pocket.R = v['R'];
  pocket.Z = v['Z'];
  pocket.Q = v['Q'];
  pocket.X = v['X'];
  pocket.Y = v['Y'];
  pocket.D = v['D'];
  pocket.S = v['S'];
  pocket.w = Printed(2 * (v['I'] * 0.5 - pocket.S));
  pocket.h = Printed(2 * (v['J'] * 0.5 - pocket.S));
  std::vector<double> depths;
  if (!PassDepths(pocket.R, pocket.Q, pocket.Z, depths, error)) {
    return false;
  }
  pocket.SteppedLaps = static_cast<int>(depths.size()) - 1;
  return true;
}

// Rapid over the hole, to the initial height, across to the lap start (given relative to the
// hole) and down to the R level.
void WriteApproach(GeneratedLines& lines, const Pocket& pocket, double initz, double startX,
                   double startY) {
  lines.Line("G90G0X", lines.N(pocket.X), "Y", lines.N(pocket.Y));
  lines.Line("G90Z", lines.N(initz));
  lines.Line("G91X", lines.N(startX), "Y", lines.N(startY));
  lines.Line("G90Z", lines.N(pocket.R));
}

// Rows of the zigzag: pairs of rows no farther apart than the step-over (to the printed
// thousandth) that climb h exactly; the first Longer rows are one thousandth longer.
struct Zigzag {
  int Repetitions = 0;
  long long RowThousandths = 0;
  long long Longer = 0;
  double Row(int index) const { return (RowThousandths + (index < Longer ? 1 : 0)) / 1000.0; }
};

bool ZigzagOf(const Pocket& pocket, double stepOver, Zigzag& zigzag, std::string* error) {
  if (!(pocket.h > 0)) {
    return true;
  }
  if (!(stepOver > 0)) {
    return Fail(error, "the step-over (K, or D when K is 0) must be greater than 0");
  }
  double repetitions = std::ceil(pocket.h / (2 * stepOver));
  if (repetitions > kMaxGeneratedPasses) {
    return Fail(error, TooManyError("zigzag rows"));
  }
  zigzag.Repetitions = static_cast<int>(repetitions);
  long long height = std::llround(pocket.h * 1000);
  long long rows = 2LL * zigzag.Repetitions;
  zigzag.RowThousandths = height / rows;
  zigzag.Longer = height % rows;
  return true;
}

// The rounded outline of corner radius r around the w by h rectangle, run counter-clockwise
// from the lower-left corner.
void WriteRoundedOutline(GeneratedLines& lines, double w, double h, double r) {
  std::string n = lines.N(r);
  lines.Line("G3X", n, "Y-", n, "R", n);
  lines.Line("G1X", lines.N(w));
  lines.Line("G3X", n, "Y", n, "R", n);
  lines.Line("G1Y", lines.N(h));
  lines.Line("G3X-", n, "Y", n, "R", n);
  lines.Line("G1X-", lines.N(w));
  lines.Line("G3X-", n, "Y-", n, "R", n);
  lines.Line("G1Y-", lines.N(h));
}

// One lap, all incremental: ramp down dz along the first row, zigzag up the rectangle, the
// rounded outline, and back to where the lap began.
void WritePocketLap(GeneratedLines& lines, const Pocket& pocket, const Zigzag& zigzag, double dz,
                    double r) {
  r = Printed(r);
  std::string w = lines.N(pocket.w);
  lines.Line("G91G1X", w, "Z-", lines.N(dz));
  for (int k = 0; k < zigzag.Repetitions; ++k) {
    lines.Line("X-", w);
    lines.Line("Y", lines.N(zigzag.Row(2 * k)));
    lines.Line("X", w);
    lines.Line("Y", lines.N(zigzag.Row(2 * k + 1)));
  }
  lines.Line("X-", w);
  lines.Line("X-", lines.N(r));
  lines.Line("Y-", lines.N(pocket.h));
  WriteRoundedOutline(lines, pocket.w, pocket.h, r);
  lines.Line("G3X", lines.N(2 * r), "I", lines.N(r));
  lines.Line("G1X-", lines.N(r));
}

// The outline of a "poket2" lap from the lap start at the left end of its lower edge.
void WriteNukiOutline(GeneratedLines& lines, const Pocket& pocket, double r) {
  std::string n = lines.N(r);
  lines.Line("G3X", n, "Y", n, "R", n);
  lines.Line("G1Y", lines.N(pocket.h));
  lines.Line("G3X-", n, "Y", n, "R", n);
  lines.Line("G1X-", lines.N(pocket.w));
  lines.Line("G3X-", n, "Y-", n, "R", n);
  lines.Line("G1Y-", lines.N(pocket.h));
  lines.Line("G3X", n, "Y-", n, "R", n);
}

}  // namespace

bool WritePoket(std::string& out, std::string_view line, double initz, bool, std::string* error) {
  Pocket pocket;
  LetterValues v;
  Zigzag zigzag;
  if (!ReadPocket(line, "RZQXYIJKDS", pocket, v, error) ||
      !ZigzagOf(pocket, v['K'] != 0 ? v['K'] : v['D'], zigzag, error)) {
    return false;
  }
  GeneratedLines lines(out, true);
  lines.Line("(POKET)");
  WriteApproach(lines, pocket, initz, 0.0 - pocket.w * 0.5, 0.0 - pocket.h * 0.5);
  // Every lap, the final one too, keeps the tool centre one tool radius inside the corners.
  for (int lap = 0; lap < pocket.SteppedLaps; ++lap) {
    WritePocketLap(lines, pocket, zigzag, pocket.Q, pocket.S - pocket.D);
  }
  WritePocketLap(lines, pocket, zigzag, pocket.FinalStep(), pocket.S - pocket.D);
  lines.Line("G90G0Z", lines.N(initz));
  return true;
}

bool WritePoketNuki(std::string& out, std::string_view line, double initz, bool,
                    std::string* error) {
  Pocket pocket;
  LetterValues v;
  if (!ReadPocket(line, "RZQXYIJDS", pocket, v, error)) {
    return false;
  }
  double r = Printed(pocket.S - pocket.D);
  GeneratedLines lines(out, true);
  lines.Line("(POKETNUKI)");
  WriteApproach(lines, pocket, initz, 0.0 - pocket.w * 0.5, 0.0 - (r + pocket.h * 0.5));
  std::string w = lines.N(pocket.w);
  for (int lap = 0; lap < pocket.SteppedLaps; ++lap) {
    lines.Line("G91G1X", w, "Z-", lines.N(pocket.Q));
    WriteNukiOutline(lines, pocket, r);
  }
  lines.Line("G91G1X", w, "Z", lines.N(0.0 - pocket.FinalStep()));
  WriteNukiOutline(lines, pocket, r);
  lines.Line("G1X", w);
  lines.Line("G90G0Z", lines.N(initz));
  return true;
}
