// Timings of the drawing view: a full repaint of a large drawing, as the tabs repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <memory>

#include "app/setting.h"
#include "document/document.h"
#include "platform/fixed_field.h"
#include "view/draw_frame.h"

namespace {

constexpr int kEntities = 100000;
constexpr int kSurfaceWidth = 1920;
constexpr int kSurfaceHeight = 1080;

// A drawing of n entities scattered over about 500 x 280 mm: in every fifty, 25 segments,
// 8 circles, 7 arcs, 9 points and a text.
std::unique_ptr<TCal> Drawing(int n) {
  auto doc = std::make_unique<TCal>();
  unsigned state = 12345;
  auto next = [&](double range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 100000 / 100000.0 * range;
  };
  for (int i = 0; i < n; ++i) {
    const double x = next(500) - 250;
    const double y = next(280) - 140;
    const int kind = i % 50;
    if (kind < 25) {
      MLine line;
      LineFromPoints(&line, LPoint(x, y), LPoint(x + next(20) - 10, y + next(20) - 10), 1);
      line.Segment = 1;
      doc->Lines.Add(line);
    } else if (kind < 40) {
      MCircle circle;
      CircleFromXY(&circle, x, y, 0.5 + next(8), 1);
      if (kind >= 33) {
        SetCircleEnds(&circle, LPoint(x + circle.R, y), LPoint(x, y + circle.R));
        SetCircleArc(&circle, 1);
      }
      doc->Circles.Add(circle);
    } else if (kind < 49) {
      MPoint point;
      point.x = x;
      point.y = y;
      doc->Points.Add(point);
    } else {
      MText text;
      text.x = x;
      text.y = y;
      text.Height = 3;
      CopyField(text.Text, "A-12");
      doc->Texts.Add(text);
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

void RunRepaint(benchmark::State& state, double zoom) {
  const std::unique_ptr<TCal> doc = Drawing(kEntities);
  Repaint repaint(zoom);
  if (!repaint.SurfaceIsFullHd()) {
    state.SkipWithError("the drawing box is not 1920 x 1080");
    return;
  }
  for (auto _ : state) {
    repaint.Run(*doc);
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}

// The whole drawing in view, with a grid of 1 mm.
void BM_FullRepaint100k(benchmark::State& state) {
  RunRepaint(state, 1.0);
}
BENCHMARK(BM_FullRepaint100k)->Unit(benchmark::kMillisecond);

// The smallest zoom: the whole drawing in a few pixels, the grid left out.
void BM_FullRepaint100kSmallestZoom(benchmark::State& state) {
  RunRepaint(state, 0.0001);
}
BENCHMARK(BM_FullRepaint100kSmallestZoom)->Unit(benchmark::kMillisecond);

// Zoomed in 20 times: most entities lie outside the view.
void BM_FullRepaint100kZoomedIn(benchmark::State& state) {
  RunRepaint(state, 20.0);
}
BENCHMARK(BM_FullRepaint100kZoomedIn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
