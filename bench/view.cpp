// Timings of the drawing view: a full repaint of a large drawing, as the tabs repaint.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench_drawings.h"
#include "document/document.h"
#include "qt_bench.h"
#include "settings/setting.h"
#include "view/draw_frame.h"

namespace {

constexpr int kEntities = 100000;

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

// The parts drawing held in one member group, placed a little off the origin, as an inserted
// drawing is.
std::unique_ptr<TCal> GroupedDrawing(int n) {
  const std::unique_ptr<TCal> parts = PartsDrawing(n);
  MGroup group;
  group.Assign(*parts);
  group.Offset = XYZ{2, -1, 0};
  auto doc = std::make_unique<TCal>();
  doc->Groups.Add(group);
  return doc;
}

// A frame whose drawing box is 1920 x 1080, drawing straight on it as the tabs do.
class Repaint {
 public:
  explicit Repaint(double zoom) {
    SysSetting.DisplayScall = 3.78;
    FullHd = ShowWithFullHdBox(Frame, *Frame.DrawBox1->DrawBox);
    Frame.DrawBox1->SetCashDraw(false);
    Frame.InitDrawFrame();
    Frame.DrawBox1->SetScall(zoom);
  }

  bool SurfaceIsFullHd() const { return FullHd; }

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
  bool FullHd = false;
};

void RunRepaint(benchmark::State& state, const TCal& doc, double zoom) {
  Repaint repaint(zoom);
  if (!repaint.SurfaceIsFullHd()) {
    state.SkipWithError("the drawing box is not 1920 x 1080");
    return;
  }
  // Once before timing, as a tab that has drawn before: fonts found and the picture's pages in.
  repaint.Run(doc);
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

// The same drawing held in a member group, drawn through DrawGroup.
void BM_FullRepaint100kInAGroup(benchmark::State& state) {
  const std::unique_ptr<TCal> doc = GroupedDrawing(kEntities);
  RunRepaint(state, *doc, 1.0);
}
BENCHMARK(BM_FullRepaint100kInAGroup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunQtBenchmarks(argc, argv);
}
