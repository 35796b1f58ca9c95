// The circles tangent to two lines and a circle, a line and two circles, and three circles over
// a seeded corpus of inputs, every output bit compared with the recorded results: the radius
// marches may pass over advances only where no advance could end them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "tangrel/tangrel.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"
#include "untouched_records.h"

namespace {

constexpr int kCasesPerSearch = 80;

// Inputs drawn from a fixed sequence: small whole and half numbers, which make lines and
// circles meet exactly, and reals; lines of every kind; a quarter of the circles with Dir 0.
class Inputs {
 public:
  explicit Inputs(uint64_t seed) : Engine(seed) {}

  int Whole(int n) { return static_cast<int>(Engine() % static_cast<uint64_t>(n)); }
  double Unit() { return static_cast<double>(Engine() >> 11) * 0x1.0p-53; }
  double Real(double a, double b) { return a + (b - a) * Unit(); }

  double Number(int span) {
    switch (Whole(4)) {
      case 0:
        return Whole(2 * span + 1) - span;
      case 1:
        return (Whole(4 * span + 1) - 2 * span) / 2.0;
      default:
        return Real(-span, span);
    }
  }

  LINE AnyLine(int span) {
    LINE l;
    const int dir = Whole(2);
    switch (Whole(5)) {
      case 0:
        LineFromCoefficients(&l, 0, 1, -Number(span), dir);
        break;
      case 1:
        LineFromCoefficients(&l, 1, 0, -Number(span), dir);
        break;
      case 2:
        LineFromCoefficients(&l, Number(3), Number(3), Number(span), dir);
        break;
      case 3:
        LineFromPoints(&l, LPoint(Number(span), Number(span)), LPoint(Number(span), Number(span)),
                       dir);
        break;
      default:
        LineFromCoefficients(&l, 1, Whole(2) == 0 ? 1 : -1, Number(span), dir);
        break;
    }
    return l;
  }

  CIRCLE AnyCircle(int span) {
    const double r = Whole(3) != 0 ? 1 + Whole(10) : Real(0.1, 10);
    return CIRCLE(Number(span), Number(span), r, Whole(4) == 0 ? 0 : 1);
  }

  // The span of one case: most cases near the origin, some far out.
  int Span() { return Whole(4) == 0 ? 1000 : 20; }

 private:
  std::mt19937_64 Engine;
};

// Mirrors c in the x axis (or the y axis), making l that axis: the centres of the circles
// touching both lie on l.
void MakeSymmetric(Inputs& in, const CIRCLE& c, CIRCLE* mirrored, LINE* l) {
  *mirrored = c;
  const int dir = in.Whole(2);
  if (in.Whole(2) == 0) {
    mirrored->cy = -c.cy;
    LineFromCoefficients(l, 0, 1, 0, dir);
  } else {
    mirrored->cx = -c.cx;
    LineFromCoefficients(l, 1, 0, 0, dir);
  }
}

class Record {
 public:
  void Add(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    Line += text;
  }
  void Circle(const CIRCLE& c) {
    for (double v : {c.cx, c.cy, c.R, c.Org.x, c.Org.y}) {
      Add(" %a", v);
    }
    Line += " " + std::to_string(c.Dir) + std::to_string(c.Arc) + std::to_string(c.EndsSet) +
            (std::strcmp(c.Name, "keep") == 0 ? " kept" : " renamed");
  }
  void Point(const LPoint& p) {
    Add(" %a", p.x);
    Add(" %a", p.y);
    Add(" %a", p.z);
  }
  std::string Line;
};

std::string TwoLinesCircle(Inputs& in) {
  const int span = in.Span();
  const LINE l1 = in.AnyLine(span);
  const LINE l2 = in.AnyLine(span);
  const CIRCLE c = in.AnyCircle(span);
  CIRCLE o1 = UntouchedCircle();
  CIRCLE o2 = UntouchedCircle();
  LPoint t[6];
  Record r;
  r.Line = _ssrr(&o1, &t[0], &t[1], &t[2], &o2, &t[3], &t[4], &t[5], &l1, &l2, &c) ? "1" : "0";
  r.Circle(o1);
  r.Circle(o2);
  for (const LPoint& p : t) {
    r.Point(p);
  }
  return r.Line;
}

std::string LineTwoCircles(const LINE& l, const CIRCLE& c1, const CIRCLE& c2) {
  CIRCLE o1 = UntouchedCircle();
  CIRCLE o2 = UntouchedCircle();
  LPoint t[6];
  Record r;
  r.Line = _srrr(&o1, &t[0], &t[1], &t[2], &o2, &t[3], &t[4], &t[5], &l, &c1, &c2) ? "1" : "0";
  r.Circle(o1);
  r.Circle(o2);
  for (const LPoint& p : t) {
    r.Point(p);
  }
  return r.Line;
}

std::string LineTwoCircles(Inputs& in) {
  const int span = in.Span();
  LINE l = in.AnyLine(span);
  const CIRCLE c1 = in.AnyCircle(span);
  CIRCLE c2 = in.AnyCircle(span);
  if (in.Whole(5) == 0) {
    MakeSymmetric(in, c1, &c2, &l);
  }
  return LineTwoCircles(l, c1, c2);
}

std::string ThreeCircles(Inputs& in) {
  const int span = in.Span();
  const CIRCLE c1 = in.AnyCircle(span);
  const CIRCLE c2 = in.AnyCircle(span);
  const CIRCLE c3 = in.AnyCircle(span);
  CIRCLE out = UntouchedCircle();
  LPoint t[3];
  Record r;
  r.Line = _rrrr(&out, &t[0], &t[1], &t[2], &c1, &c2, &c3) ? "1" : "0";
  r.Circle(out);
  for (const LPoint& p : t) {
    r.Point(p);
  }
  return r.Line;
}

// A line (a x + b y + c = 0 and its Dir) and two circles whose first centre on the line's side
// comes after centres on it or too near it to tell: found only after runs that were passed
// over, or never, which decides whether that centre's march steps back.
struct LineAndCircles {
  double a, b, c;
  int dir;
  CIRCLE c1, c2;
};
const LineAndCircles kNearTheLine[] = {
    {0x1.c3a1344e33ep-2, -0x1.3p+3, -0x1.dd19e1bd874dp+4, 0,
     CIRCLE(-0x1.ae53e3987a192p+3, 0x1.ap+3, 0x1.8p+2, 1),
     CIRCLE(-0x1.c6fa4cd1cdd2p-1, 0x1.5p+3, 0x1.a140695260b5dp+2, 0)},
    {-0x1.4481817ed1d8cp-1, 0x1p+0, 0x1.94f5105331b8p-2, 0,
     CIRCLE(0x1.4p+2, 0x1.0223c4fca402p+1, 0x1.4p+2, 1), CIRCLE(0x1.4p+3, 0x1.4p+2, 0x1p+2, 0)},
    {0x1p+0, 0x0p+0, -0x1.8p+3, 1, CIRCLE(-0x1.2baa90ce9bb17p+4, -0x1p+3, 0x1.8p+2, 0),
     CIRCLE(-0x1.3p+4, 0x1.3p+4, 0x1.3b37c774bc755p+2, 1)},
    {0x0p+0, 0x1p+0, -0x1.f4620492abc8p+1, 0, CIRCLE(0x1.5p+3, 0x1.cp+3, 0x1.8p+2, 0),
     CIRCLE(0x1.f384703e041dp+3, 0x1.38ca849dffab8p+4, 0x1.8p+2, 0)},
    {-0x1.1277b7ea160e8p+3, -0x1.94c7ff4a07df6p+2, -0x1.35d220211d571p+7, 0,
     CIRCLE(-0x1p+3, 0x1.e06fe654a32cp+3, 0x1.8p+1, 1),
     CIRCLE(0x1.b9648d7c5dab4p+3, 0x1.4p+2, 0x1p+0, 0)},
    {0x0p+0, 0x1p+0, -0x1.08p+4, 1,
     CIRCLE(-0x1.0718264e94f3ep+4, -0x1.2p+2, 0x1.54a40f87ffa06p+2, 1),
     CIRCLE(-0x1.d799ad5254d8p-2, -0x1.27d5bf8f7ff8p+1, 0x1.22d9d1eab5ccdp+3, 0)},
};

TEST(TangentSearchCorpusTest, GivesTheRecordedCirclesBitForBit) {
  struct Search {
    const char* name;
    std::string (*run)(Inputs&);
  };
  const Search searches[] = {
      {"two lines and a circle", TwoLinesCircle},
      {"a line and two circles", LineTwoCircles},
      {"three circles", ThreeCircles},
  };
  TempFolder folder;
  const std::string path = folder.File("tangent_searches.txt");
  {
    std::ofstream out(path, std::ios::binary);
    uint64_t seed = 1;
    for (const Search& search : searches) {
      Inputs in(seed++);
      for (int i = 0; i < kCasesPerSearch; ++i) {
        out << search.name << ' ' << i << ": " << search.run(in) << '\n';
      }
    }
    int i = 0;
    for (const LineAndCircles& c : kNearTheLine) {
      LINE l;
      LineFromCoefficients(&l, c.a, c.b, c.c, c.dir);
      out << "a line and two circles near the line " << i++ << ": " << LineTwoCircles(l, c.c1, c.c2)
          << '\n';
    }
  }
  EXPECT_TRUE(MatchesGolden(path, "tangent_searches.golden"));
}

}  // namespace
