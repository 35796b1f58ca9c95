// Benchmarks of windows: run off-screen in an application, with a full-HD drawing box.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "bench_main.h"

inline constexpr int kSurfaceWidth = 1920;
inline constexpr int kSurfaceHeight = 1080;

// Shows the window and sizes it so that box, a widget inside it, is 1920 x 1080; false when the
// layout would not allow it. A layout whose tool bars wrap by the window's width changes the
// box's height with the width, so the window is sized again until the box fits.
inline bool ShowWithFullHdBox(QWidget& window, const QWidget& box) {
  constexpr int kTries = 8;
  window.resize(kSurfaceWidth, kSurfaceHeight);
  window.show();
  QApplication::processEvents();
  for (int i = 0; i < kTries; ++i) {
    if (box.width() == kSurfaceWidth && box.height() == kSurfaceHeight) {
      return true;
    }
    window.resize(window.width() + kSurfaceWidth - box.width(),
                  window.height() + kSurfaceHeight - box.height());
    QApplication::processEvents();
  }
  return box.width() == kSurfaceWidth && box.height() == kSurfaceHeight;
}

// The main of a benchmark program that draws: the benchmarks run in an off-screen application.
inline int RunQtBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunBenchmarks(argc, argv);
}
