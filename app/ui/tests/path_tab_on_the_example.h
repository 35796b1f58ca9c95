// The workbench started on a drawing with the path tab fitted to it, driven by the pixel positions
// of drawing points; and on the example drawing.
#pragma once

#include <QApplication>
#include <filesystem>
#include <string>

#include "app_ui/main_form.h"
#include "platform_ui/color.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "view/draw_frame.h"
#include "workbench_fixture.h"

class PathTabInWorkbench : public WorkbenchTest {
 protected:
  void OpenOnPathTab(const std::string& drawing) {
    CreateSettingsKey();
    Start(drawing);
    SplashTimesOut();
    SysSetting.matorix = 0;       // no grid between the pixels looked at
    MainForm->resize(1800, 900);  // the top tool bars on one row
    QApplication::processEvents();
    Tab = MainForm->PlotFrame1;
    Tab->TBWindowFitClick(Tab->TBWindowFit);
  }
  TPoint PixelOf(double x, double y) {
    TPoint pixel;
    Tab->DrawFrame1->GetDispPoint(LPoint(x, y), &pixel);
    return pixel;
  }
  void MoveTo(double x, double y, TShiftState shift = {}) {
    const TPoint pixel = PixelOf(x, y);
    Tab->DrawBox1MouseMove(nullptr, shift, pixel.x, pixel.y);
  }
  // A left click with the keys of shift held.
  void ClickAt(double x, double y, TShiftState shift = {}) {
    MoveTo(x, y, shift);
    const TPoint pixel = PixelOf(x, y);
    Tab->DrowPanel1MouseDown(nullptr, mbLeft, shift << ssLeft, pixel.x, pixel.y);
    Tab->DrawBox1Click(nullptr);
    Tab->DrawBox1MouseUp(nullptr, mbLeft, {}, pixel.x, pixel.y);
  }
  TColor ColourAt(double x, double y) {
    const TPoint pixel = PixelOf(x, y);
    return FromRgb32(Tab->DrawFrame1->DrawBox1->DrawBox->Image().pixel(pixel.x, pixel.y));
  }

  TPlotFrame* Tab = nullptr;
};

class PathTabOnTheExample : public PathTabInWorkbench {
 protected:
  void SetUp() override {
    const std::filesystem::path sample =
        std::filesystem::path(TEST_DATA_DIR "/../../../../examples/sample.cal").lexically_normal();
    OpenOnPathTab(sample.string());
  }
};
