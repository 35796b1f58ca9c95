// The path tab shown off-screen at one pixel per millimetre, bound to a drawing, three paths and
// a hole job of the test, with a scripted dialog host and a temporary settings folder.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform_ui/color.h"
#include "platform_ui/scripted_dialog_host.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "test_support/settings_sandbox.h"

class PathTab : public testing::Test {
 protected:
  PathTab();

  // Binds the tab; it enters Trim mode.
  void Bind();
  TPoint PixelOf(double x, double y);
  // Mouse events at the pixel of a drawing point, as the drawing box delivers them.
  void MoveTo(double x, double y, TShiftState shift = {});
  void ClickAt(double x, double y);
  void RightClickAt(double x, double y);
  // The picture of the drawing box, and the colour at the pixel of a drawing point.
  const QImage& Image();
  TColor ColourAt(double x, double y);
  // Pixels of the colour within the given number of pixels of a drawing point.
  int CountNear(double x, double y, int reach, TColor colour);
  // The texts of a list's rows.
  static std::vector<std::string> Rows(const QListWidget& list);
  // A block of the current path with a label.
  void AddBlock(const TRIMLINE& block, const char* label);

  SettingsSandbox Settings;
  TScriptedDialogHost Host;
  ScopedDialogHost Installed{Host};
  TCal Cal;
  TPlot Now;
  TPlot Stock;
  TPlot Offset;
  WORK Work;
  TPlotFrame Frame;
};
