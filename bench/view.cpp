// Timings of the drawing view: a full repaint of a large drawing, as the tabs repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <memory>

#include "document/document.h"
#include "platform/fixed_field.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

namespace {

constexpr int kEntities = 100000;
constexpr int kSurfaceWidth = 1920;
constexpr int kSurfaceHeight = 1080;

// Random numbers of the drawings, the same in every run.
class Numbers {
 public:
  // A number in [0, range).
  double Next(double range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 100000 / 100000.0 * range;
  }

 private:
  unsigned state = 12345;
};

void AddSegment(TCal& doc, const LPoint& a, const LPoint& b) {
  MLine line;
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  doc.Lines.Add(line);
}

void AddCircle(TCal& doc, double x, double y, double r, bool arc) {
  MCircle circle;
  CircleFromXY(&circle, x, y, r, 1);
  if (arc) {
    SetCircleEnds(&circle, LPoint(x + r, y), LPoint(x, y + r));
    SetCircleArc(&circle, 1);
  }
  doc.Circles.Add(circle);
}

void AddPoint(TCal& doc, double x, double y) {
  MPoint point;
  point.x = x;
  point.y = y;
  doc.Points.Add(point);
}

void AddText(TCal& doc, double x, double y, double height) {
  MText text;
  text.x = x;
  text.y = y;
  text.Height = height;
  CopyField(text.Text, "A-12");
  doc.Texts.Add(text);
}

// Parts of fifty entities laid out on a grid of 50 x 40 cells of 10 x 7 mm, about 500 x 280 mm
// in all: each part an outline of 25 segments around 8 holes, 7 arcs, 9 points and a label,
// its entities next to each other in the arrays as a drawing's parts are.
std::unique_ptr<TCal> PartsDrawing(int n) {
  auto doc = std::make_unique<TCal>();
  Numbers numbers;
  for (int part = 0; part * 50 < n; ++part) {
    const double cx = -245 + (part % 50) * 10;
    const double cy = -136.5 + (part / 50 % 40) * 7;
    LPoint previous(cx + 4, cy);
    for (int i = 1; i <= 25; ++i) {
      const double a = i * 2 * 3.141592653589793 / 25;
      const LPoint next(cx + (4 - numbers.Next(0.5)) * std::cos(a),
                        cy + (3 - numbers.Next(0.5)) * std::sin(a));
      AddSegment(*doc, previous, next);
      previous = next;
    }
    for (int i = 0; i < 15; ++i) {
      AddCircle(*doc, cx + numbers.Next(4) - 2, cy + numbers.Next(3) - 1.5, 0.3 + numbers.Next(0.6),
                i >= 8);
    }
    for (int i = 0; i < 9; ++i) {
      AddPoint(*doc, cx + numbers.Next(5) - 2.5, cy + numbers.Next(4) - 2);
    }
    AddText(*doc, cx - 4.5, cy + 2.2, 1.2);
  }
  return doc;
}

// The same mix scattered at random over the same area, with entities of up to 20 mm: the
// view is drawn over about two and a half times, in no order.
std::unique_ptr<TCal> ScatteredDrawing(int n) {
  auto doc = std::make_unique<TCal>();
  Numbers numbers;
  for (int i = 0; i < n; ++i) {
    const double x = numbers.Next(500) - 250;
    const double y = numbers.Next(280) - 140;
    const int kind = i % 50;
    if (kind < 25) {
      AddSegment(*doc, LPoint(x, y), LPoint(x + numbers.Next(20) - 10, y + numbers.Next(20) - 10));
    } else if (kind < 40) {
      AddCircle(*doc, x, y, 0.5 + numbers.Next(8), kind >= 33);
    } else if (kind < 49) {
      AddPoint(*doc, x, y);
    } else {
      AddText(*doc, x, y, 3);
    }
  }
  return doc;
}

// A frame whose drawing box is 1920 x 1080, drawing straight on it as the tabs do.
class Repaint {
 public:
  explicit Repaint(double zoom) {
    SysSetting.DisplayScall = 3.78;
    Frame.resize(kSurfaceWidth, kSurfaceHeight);
    Frame.show();
    QApplication::processEvents();
    TDrawBox* box = Frame.DrawBox1->DrawBox;
    Frame.resize(2 * kSurfaceWidth - box->width(), 2 * kSurfaceHeight - box->height());
    QApplication::processEvents();
    Frame.DrawBox1->SetCashDraw(false);
    Frame.InitDrawFrame();
    Frame.DrawBox1->SetScall(zoom);
  }

  bool SurfaceIsFullHd() const {
    return Frame.DrawBox1->DrawBox->width() == kSurfaceWidth &&
           Frame.DrawBox1->DrawBox->height() == kSurfaceHeight;
  }

  void Run(const TCal& doc) {
    Frame.DrawBox1->Cls(SysSetting.bkgrand);
    Frame.DrawBackground(7);
    Frame.RestoreDrawColor();
    Frame.DrawBox1->SetColor(clBlack);
    for (int i = 0; i < doc.Points.Count; ++i) {
      Frame.DrawMPoint(doc.Points.Data[i]);
    }
    for (int i = 0; i < doc.Circles.Count; ++i) {
      Frame.DrawMCircle(&doc.Circles.Data[i]);
    }
    for (int i = 0; i < doc.Lines.Count; ++i) {
      Frame.DrawMLine(&doc.Lines.Data[i]);
    }
    for (int i = 0; i < doc.Texts.Count; ++i) {
      Frame.DrawMText(&doc.Texts.Data[i]);
    }
    for (int i = 0; i < doc.Groups.Count; ++i) {
      Frame.DrawGroup(&doc.Groups.Data[i], -1);
    }
    Frame.DrawBox1->DrawBox->Image();
  }

  TDrawFrame Frame;
};

void RunRepaint(benchmark::State& state, const TCal& doc, double zoom) {
  Repaint repaint(zoom);
  if (!repaint.SurfaceIsFullHd()) {
    state.SkipWithError("the drawing box is not 1920 x 1080");
    return;
  }
  for (auto _ : state) {
    repaint.Run(doc);
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}

const TCal& Parts() {
  static const std::unique_ptr<TCal> doc = PartsDrawing(kEntities);
  return *doc;
}

// The whole drawing in view at zoom 1 with a grid of 1 mm, as a tab shows it after it opens.
void BM_FullRepaint100k(benchmark::State& state) {
  RunRepaint(state, Parts(), 1.0);
}
BENCHMARK(BM_FullRepaint100k)->Unit(benchmark::kMillisecond);

// The smallest zoom: the whole drawing in a few pixels, the grid left out.
void BM_FullRepaint100kSmallestZoom(benchmark::State& state) {
  RunRepaint(state, Parts(), 0.0001);
}
BENCHMARK(BM_FullRepaint100kSmallestZoom)->Unit(benchmark::kMillisecond);

// Zoomed in 20 times: most entities lie outside the view.
void BM_FullRepaint100kZoomedIn(benchmark::State& state) {
  RunRepaint(state, Parts(), 20.0);
}
BENCHMARK(BM_FullRepaint100kZoomedIn)->Unit(benchmark::kMillisecond);

// The worst case: large entities scattered in no order.
void BM_FullRepaint100kScattered(benchmark::State& state) {
  const std::unique_ptr<TCal> doc = ScatteredDrawing(kEntities);
  RunRepaint(state, *doc, 1.0);
}
BENCHMARK(BM_FullRepaint100kScattered)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
