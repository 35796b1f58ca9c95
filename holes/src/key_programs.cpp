#include <cmath>
#include <vector>

#include "generated_lines.h"
#include "holes/keyword_programs.h"
#include "platform/write_failure.h"
#include "tangrel/records.h"

namespace {

// Letters and end point of a key-way running from (X, Y) to E along the angle A.
struct KeyWay {
  double R, Z, Q, X, Y, I, J, D, P, A;
  double Ex, Ey;
  std::vector<double> Depths;
};

bool ReadKeyWay(std::string_view line, std::string_view letters, KeyWay& key, std::string* error) {
  LetterValues v;
  if (!v.Read(line, letters, error)) {
    return false;
  }
  // Ex and Ey are set to zero here and computed next. With A=0 the end point is (X+I, Y).
  key = {v['R'], v['Z'], v['Q'], v['X'], v['Y'], v['I'], v['J'], v['D'], v['P'], v['A'], 0, 0, {}};
  key.Ex = key.X + key.I * std::cos(key.A * DEG);
  key.Ey = key.Y + key.I * std::sin(key.A * DEG);
  return true;
}

// A key-way cut in depth steps of Q.
bool ReadSteppedKeyWay(std::string_view line, std::string_view letters, KeyWay& key,
                       std::string* error) {
  // PassDepths runs only when the letters were read, and it always ends with Z.
  return ReadKeyWay(line, letters, key, error) &&
         PassDepths(key.R, key.Q, key.Z, key.Depths, error);
}

// Sizes of the finishing outline around a key-way of width J cut by a tool of radius D.
struct FinishOutline {
  // h is half the difference between the slot width and the tool diameter, e and g split h 3:1,
  // and c and s project h across the direction A. For example, J=10 and D=6 give h=2, e=1.5 and
  // g=0.5.
  double h, e, g, c, s;
};

FinishOutline OutlineOf(const KeyWay& key) {
  FinishOutline o;
  o.h = (key.J - key.D) * 0.5;
  o.e = 0.75 * o.h;
  o.g = o.h - o.e;
  o.c = o.h * std::cos(key.A * DEG);
  o.s = o.h * std::sin(key.A * DEG);
  // For a slot that runs toward negative X, h, e and g change sign, so the lead-in arcs lie on the
  // other side. c and s keep their sign.
  if (key.I * std::cos(key.A * DEG) < 0) {
    o.h = -o.h;
    o.e = -o.e;
    o.g = -o.g;
  }
  return o;
}

// The outline of one finishing pass; fullThirdArc prints the third line's J as a number.
void WriteOutline(GeneratedLines& lines, const KeyWay& key, const FinishOutline& o,
                  bool fullThirdArc) {
  lines.Line(XY(lines, key.X - o.g, key.Y + o.e));
  lines.Line("G3", XY(lines, key.X - o.h, key.Y), "I0J", lines.N(-o.e));
  // This arc is left out when A is exactly -90.
  if (key.A != -90) {
    lines.Line(XY(lines, key.X + o.s, key.Y - o.c), "I", lines.N(o.h), "J",
               fullThirdArc ? lines.N(0) : "0");
  }
  lines.Line("G1", XY(lines, key.Ex + o.s, key.Ey - o.c));
  lines.Line("G3", XY(lines, key.Ex - o.s, key.Ey + o.c), "I", lines.N(-o.s), "J", lines.N(o.c));
  lines.Line("G1", XY(lines, key.X - o.s, key.Y + o.c));
  // This arc is left out when A is exactly 90.
  if (key.A != 90) {
    lines.Line("G3", XY(lines, key.X - o.h, key.Y), "I", lines.N(o.s), "J", lines.N(-o.c));
  }
  lines.Line("G3", XY(lines, key.X - o.g, key.Y - o.e), "I", lines.N(o.e), "J0");
  lines.Line("G1", XY(lines, key.X, key.Y));
}

bool IsFinal(const KeyWay& key, size_t pass) {
  // Depths always ends with Z, so the last index is the final pass.
  return pass + 1 == key.Depths.size();
}

}  // namespace

bool WriteKeyStep(std::string& out, std::string_view line, double initz, bool dec3,
                  std::string* error) {
  KeyWay key;
  if (!ReadSteppedKeyWay(line, "RZQXYIPA", key, error)) {
    return false;
  }
  GeneratedLines lines(out, dec3);
  lines.Line("(KEYSTEP)");
  WriteApproach(lines, key.X, key.Y, key.R);
  for (size_t pass = 0; pass < key.Depths.size(); ++pass) {
    // Only the final pass drops G90 from the rapid over the start.
    lines.Line((IsFinal(key, pass) ? "G0" : "G90G0"), XY(lines, key.X, key.Y));
    lines.Line("G1Z", lines.N(key.Depths[pass]));
    lines.Line(XY(lines, key.Ex, key.Ey));
    lines.Line("G4P", DwellText(key.P));
    // Each pass rises to R before the next pass rapids back over the start.
    lines.Line("G0Z", lines.N(key.R));
  }
  lines.Line("Z", lines.N(initz));
  return true;
}

bool WriteKeyRamping(std::string& out, std::string_view line, double initz, bool dec3,
                     std::string* error) {
  KeyWay key;
  if (!ReadSteppedKeyWay(line, "RZQXYIPA", key, error)) {
    return false;
  }
  GeneratedLines lines(out, dec3);
  lines.Line("(KEYRAMPING)");
  WriteApproach(lines, key.X, key.Y, key.R);
  // At each depth the tool ramps down while moving to the end point, dwells, returns to the start
  // at that depth and dwells again.
  for (double d : key.Depths) {
    lines.Line("G1", XY(lines, key.Ex, key.Ey), "Z", lines.N(d));
    lines.Line("G4P", DwellText(key.P));
    lines.Line(XY(lines, key.X, key.Y));
    lines.Line("G4P", DwellText(key.P));
  }
  lines.Line("G0Z", lines.N(key.R));
  lines.Line("Z", lines.N(initz));
  return true;
}

bool WriteKeyPlunge(std::string& out, std::string_view line, double initz, bool dec3,
                    std::string* error) {
  KeyWay key;
  if (!ReadKeyWay(line, "RZQXYIA", key, error)) {
    return false;
  }
  // Plunges at Q, 2Q, ... along the key-way while short of its length I.
  int plunges = 0;
  // For example, Q=3 and I=10 give plunges at 3, 6 and 9, then one at the end point. With a Q that
  // is not above 0, only the end is plunged.
  while (key.Q > 0 && (plunges + 1) * key.Q < key.I) {
    if (++plunges > kMaxGeneratedPasses) {
      return Fail(error, TooManyError("plunges"));
    }
  }
  GeneratedLines lines(out, dec3);
  lines.Line("(KEYPULANGE)");
  WriteApproach(lines, key.X, key.Y, key.R);
  auto plunge = [&](double x, double y) {
    lines.Line(XY(lines, x, y));
    lines.Line("G1Z", lines.N(key.Z));
    lines.Line("G0Z", lines.N(key.R));
  };
  double x = key.X;
  double y = key.Y;
  // Positions accumulate from (X, Y) in steps of Q along A. Each plunge goes to the full depth Z
  // and back to R.
  for (int k = 0; k < plunges; ++k) {
    x += key.Q * std::cos(key.A * DEG);
    y += key.Q * std::sin(key.A * DEG);
    plunge(x, y);
  }
  plunge(key.Ex, key.Ey);
  lines.Line("Z", lines.N(initz));
  return true;
}

bool WriteKeyFine(std::string& out, std::string_view line, double initz, bool dec3,
                  std::string* error) {
  KeyWay key;
  if (!ReadSteppedKeyWay(line, "RZQXYIJDA", key, error)) {
    return false;
  }
  FinishOutline outline = OutlineOf(key);
  GeneratedLines lines(out, dec3);
  lines.Line("(KEYFINE)");
  WriteApproach(lines, key.X, key.Y, key.R);
  for (size_t pass = 0; pass < key.Depths.size(); ++pass) {
    lines.Line("G1Z", lines.N(key.Depths[pass]));
    // Earlier passes print the literal "0" for the third line's J. Only the final pass prints it
    // in the block's number form.
    WriteOutline(lines, key, outline, IsFinal(key, pass));
  }
  WriteRetract(lines, key.R, initz);
  return true;
}

bool WriteKeyFineRamp(std::string& out, std::string_view line, double initz, bool dec3,
                      std::string* error) {
  KeyWay key;
  if (!ReadSteppedKeyWay(line, "RZQXYIJDA", key, error)) {
    return false;
  }
  FinishOutline outline = OutlineOf(key);
  GeneratedLines lines(out, dec3);
  lines.Line("(KEYFINERAMP)");
  WriteApproach(lines, key.X, key.Y, key.R);
  for (double d : key.Depths) {
    // Each pass starts Q above its depth. For example, R=5 and Q=2 start the first pass at 5 and
    // ramp to 3.
    lines.Line("G1Z", lines.N(d + key.Q));
    // N6 prints the ramp's Z with six decimals, even in the three-decimal form.
    lines.Line("G1", XY(lines, key.Ex, key.Ey), "Z", GeneratedLines::N6(d));
    lines.Line("G1", XY(lines, key.X, key.Y));
    // Here every pass prints the third line's J as a number.
    WriteOutline(lines, key, outline, true);
  }
  WriteRetract(lines, key.R, initz);
  return true;
}
