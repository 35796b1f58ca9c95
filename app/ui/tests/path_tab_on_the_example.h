// The workbench started on a drawing with the path tab fitted to it, driven by the pixel positions
// of drawing points; and on the example drawing.
#pragma once

#include <QApplication>
#include <QTabWidget>
#include <filesystem>
#include <string>

#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "platform_ui/color.h"
#include "plotting_ui/plot_frame.h"
#include "settings/setting.h"
#include "test_support/golden_files.h"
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
  // The workbench on a drawing of the test folder with a milling tool in its tool list: an end
  // mill of 10, T3, D23.
  void OpenWithMill(const std::string& drawing) {
    OpenOnPathTab(DataFile(drawing));
    THOLE mill;
    mill.Drilling.Name = "POCKET EM10";
    mill.Drilling.CallNo = 200;
    TTOOLAT tool;
    tool.Name = "EM10";
    tool.Code = "MILL";
    tool.Diameter = 10;
    tool.T = 3;
    tool.D = 23;
    tool.S = 2000;
    tool.F = 300;
    mill.Drilling.Steps.Add(tool);
    DataModule1->Work.Holes.Items.Add(mill);
    // The tool list changed: the path tab lists it when it is shown again.
    const int pathPage = MainForm->PageControl1->currentIndex();
    MainForm->PageControl1->setCurrentIndex(0);
    MainForm->PageControl1->setCurrentIndex(pathPage);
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
