// Every curve kind over a few inputs, its points and pieces compared bit for bit with the
// recorded results, so that making the curves faster cannot move a single point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "curves/ipol_build.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

// FNV-1a over the bytes of the values, so that a run of thousands of points fits one line.
class Digest {
 public:
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) {
      Hash = (Hash ^ b) * 0x100000001b3ull;
    }
  }
  uint64_t Hash = 0xcbf29ce484222325ull;
};

std::string Hex(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// Count, digest and end points of the curve's points; count and digest of its pieces.
std::string Summary(const IPOL& curve) {
  Digest points;
  for (int i = 0; i < curve.Output.Count; ++i) {
    points.Add(curve.Output.Data[i].x);
    points.Add(curve.Output.Data[i].y);
  }
  Digest pieces;
  for (int i = 0; i < curve.Arcs.Count; ++i) {
    const CIRCLE& c = curve.Arcs.Data[i];
    for (double v : {c.Ps.x, c.Ps.y, c.Pe.x, c.Pe.y, c.cx, c.cy, c.R}) {
      pieces.Add(v);
    }
    pieces.Add(c.Arc);
    pieces.Add(c.EndsSet);
    pieces.Add(c.Dir);
  }
  std::string line = "points " + std::to_string(curve.Output.Count);
  if (curve.Output.Count > 0) {
    const LPoint& first = curve.Output.Data[0];
    const LPoint& last = curve.Output.Data[curve.Output.Count - 1];
    line += " from " + Hex(first.x) + " " + Hex(first.y) + " to " + Hex(last.x) + " " + Hex(last.y);
  }
  char digests[80];
  std::snprintf(digests, sizeof digests, " digest %016llx pieces %d digest %016llx",
                static_cast<unsigned long long>(points.Hash), curve.Arcs.Count,
                static_cast<unsigned long long>(pieces.Hash));
  return line + digests;
}

struct Input {
  const char* name;
  MARRY<LPoint> points;
  double pitch;
};

// A wave 30 mm long; points on a circle for a turn and a quarter, so that the curve comes back
// past its start; a zigzag of sharp turns.
std::vector<Input> Inputs() {
  std::vector<Input> inputs(3);
  inputs[0].name = "wave";
  inputs[0].pitch = 0.05;
  for (int i = 0; i < 60; ++i) {
    const double x = i * 0.5;
    inputs[0].points.Add(LPoint(x, 3 * std::sin(2 * std::numbers::pi * x / 12)));
  }
  inputs[1].name = "loop";
  inputs[1].pitch = 0.05;
  for (int i = 0; i < 40; ++i) {
    const double a = i * 2.5 * std::numbers::pi / 39;
    inputs[1].points.Add(LPoint(5 * std::cos(a), 5 * std::sin(a)));
  }
  inputs[2].name = "zigzag";
  inputs[2].pitch = 0.05;
  for (int i = 0; i < 20; ++i) {
    inputs[2].points.Add(LPoint(i, i % 2 == 0 ? 0 : 2));
  }
  return inputs;
}

TEST(CurveCorpusTest, EveryKindGivesTheRecordedPointsAndPieces) {
  TempFolder folder;
  const std::string path = folder.File("curves.txt");
  {
    std::ofstream out(path, std::ios::binary);
    // The function indexes past Lagrange, whose polynomial through so many points runs off; the
    // degree for the two that read it.
    const std::pair<int, double> kinds[] = {{1, 3}, {2, 3}, {3, 1}, {3, 3}, {4, 3}, {5, 3},
                                            {6, 3}, {7, 3}, {8, 1}, {8, 3}, {9, 3}};
    for (const Input& input : Inputs()) {
      for (const auto& [index, degree] : kinds) {
        std::unique_ptr<IPOL> curve = CreateCurve(index, degree);
        curve->LineTol = 0.01;
        curve->ArcTol = 0.01;
        curve->Input.Append(input.points);
        curve->MakePoints(input.pitch);
        out << input.name << " index " << index << " degree " << degree << ": " << Summary(*curve)
            << '\n';
      }
    }
  }
  EXPECT_TRUE(MatchesGolden(path, "curves.golden"));
}

}  // namespace
