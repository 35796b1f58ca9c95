#include <vector>

#include "generated_lines.h"
#include "holes/keyword_programs.h"

namespace {

// A circle of radius I milled about (X, Y) by a tool of radius D: r is the radius of the tool
// centre's path, a and b place the lead-in arc.
struct MilledCircle {
  double R, Z, X, Y;
  double r, a, b;
  std::vector<double> Depths;
};

bool ReadCircle(std::string_view line, MilledCircle& circle, std::string* error) {
  LetterValues v;
  if (!v.Read(line, "RZQXYID", error)) {
    return false;
  }
  circle.R = v['R'];
  circle.Z = v['Z'];
  circle.X = v['X'];
  circle.Y = v['Y'];
  circle.r = v['I'] - v['D'];
  circle.a = circle.r * 3.0 * 0.25;
  circle.b = circle.r - circle.a;
  return PassDepths(v['R'], v['Q'], v['Z'], circle.Depths, error);
}

// Lead-in arc, one full turn, lead-out arc and back to the centre.
void WriteFullCircle(GeneratedLines& lines, const MilledCircle& c, bool ccw) {
  double side = ccw ? 1 : -1;
  std::string g = ccw ? "G3" : "G2";
  lines.Line(XY(lines, c.X + side * c.a, c.Y + c.b));
  lines.Line(g, XY(lines, c.X, c.Y + c.r), "R", lines.N(c.a));
  lines.Line("J-", lines.N(c.r));
  lines.Line(g, XY(lines, c.X - side * c.a, c.Y + c.b), "R", lines.N(c.a));
  lines.Line("G1", XY(lines, c.X, c.Y));
}

// Helical turns down to each depth, then one turn at the final depth.
void WriteHelix(GeneratedLines& lines, const MilledCircle& c, bool ccw) {
  std::string g = ccw ? "G3" : "G2";
  lines.Line("X", lines.N(c.X + c.r));
  for (double d : c.Depths) {
    lines.Line(g, "I-", lines.N(c.r), "Z", lines.N(d));
  }
  lines.Line("I-", lines.N(c.r));
}

}  // namespace

bool WriteCircle(std::string& out, std::string_view line, double initz, bool dec3, bool ccw,
                 std::string* error) {
  MilledCircle circle;
  if (!ReadCircle(line, circle, error)) {
    return false;
  }
  GeneratedLines lines(out, dec3);
  lines.Line("(CIRCLE)");
  WriteApproach(lines, circle.X, circle.Y, circle.R);
  for (double d : circle.Depths) {
    lines.Line("G1Z", lines.N(d));
    WriteFullCircle(lines, circle, ccw);
  }
  lines.Line("G0Z", lines.N(circle.R));
  lines.Line("Z", lines.N(initz));
  return true;
}

bool WriteCircleRamping(std::string& out, std::string_view line, double initz, bool dec3, bool ccw,
                        std::string* error) {
  MilledCircle circle;
  if (!ReadCircle(line, circle, error)) {
    return false;
  }
  GeneratedLines lines(out, dec3);
  lines.Line("(CIRCLERAMPING)");
  WriteApproach(lines, circle.X, circle.Y, circle.R);
  WriteHelix(lines, circle, ccw);
  double side = ccw ? 1 : -1;
  lines.Line((ccw ? "G3" : "G2"), XY(lines, circle.X + circle.b, circle.Y + side * circle.a), "R",
             lines.N(circle.a));
  lines.Line("G1", XY(lines, circle.X, circle.Y));
  WriteRetract(lines, circle.R, initz);
  return true;
}

bool WriteCircleNuki(std::string& out, std::string_view line, double initz, bool dec3, bool ccw,
                     std::string* error) {
  MilledCircle circle;
  if (!ReadCircle(line, circle, error)) {
    return false;
  }
  GeneratedLines lines(out, dec3);
  lines.Line("(CIRCLENUKI)");
  WriteApproach(lines, circle.X, circle.Y, circle.R);
  WriteHelix(lines, circle, ccw);
  WriteRetract(lines, circle.R, initz);
  return true;
}
