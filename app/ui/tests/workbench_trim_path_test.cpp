// The Trim-mode path of the path tab on the example drawing, with the join, block and approach
// dialogs the workbench creates at start-up.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "platform_ui/radio_group.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/select_form.h"
#include "plotting_ui/trim_form.h"
#include "settings/setting.h"
#include "view/draw_frame.h"
#include "workbench_fixture.h"

namespace {

class TrimPathOnTheExample : public WorkbenchTest {
 protected:
  void SetUp() override {
    CreateSettingsKey();
    const std::filesystem::path sample =
        std::filesystem::path(TEST_DATA_DIR "/../../../../examples/sample.cal").lexically_normal();
    Start(sample.string());
    SplashTimesOut();
    SysSetting.matorix = 0;
    MainForm->resize(1400, 900);
    QApplication::processEvents();
    Tab = MainForm->PlotFrame1;
    Tab->TBWindowFitClick(Tab->TBWindowFit);
  }
  TPoint PixelOf(double x, double y) {
    TPoint pixel;
    Tab->DrawFrame1->GetDispPoint(LPoint(x, y), &pixel);
    return pixel;
  }
  void ClickAt(double x, double y) {
    const TPoint pixel = PixelOf(x, y);
    Tab->DrawBox1MouseMove(nullptr, {}, pixel.x, pixel.y);
    Tab->DrowPanel1MouseDown(nullptr, mbLeft, {ssLeft}, pixel.x, pixel.y);
    Tab->DrawBox1Click(nullptr);
  }
  TColor ColourAt(double x, double y) {
    const TPoint pixel = PixelOf(x, y);
    return FromRgb32(Tab->DrawFrame1->DrawBox1->DrawBox->Image().pixel(pixel.x, pixel.y));
  }

  TPlotFrame* Tab = nullptr;
};

TEST_F(TrimPathOnTheExample, TheDialogsAreCreatedAndTheJoinPreviewReachesTheTab) {
  ASSERT_NE(SelectForm, nullptr);
  ASSERT_NE(TrimForm, nullptr);
  ASSERT_NE(AprochForm, nullptr);
  TRIMLINE block;
  block.Start = LPoint(-45, 25);
  block.End = LPoint(45, 25);
  SelectForm->ShowTrimLine(block);
  EXPECT_EQ(ColourAt(10, 25), clAqua);
}

// Two picks on the drawing's points; the block list's double click opens the block dialog, whose
// OK changes the block of the data module's path.
TEST_F(TrimPathOnTheExample, PicksBuildBlocksThatTheBlockDialogEdits) {
  ClickAt(-40, 15);
  ClickAt(30, 15);
  const TPlot& path = *DataModule1->NowPlot;
  ASSERT_EQ(path.Path.Lines.Count, 2);
  EXPECT_STREQ(path.Path.Lines.Data[1].Label, "G1point1,point3");
  Host.AnswerModal([](QDialog& shown) {
    auto& form = dynamic_cast<TTrimForm&>(shown);
    form.RadioGroup1->SetItemIndex(5);
    form.Ok(form.BitBtn1);
    return form.result();
  });
  Tab->tlist->setCurrentRow(1);
  Tab->listDblClick(Tab->tlist);
  ASSERT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_EQ(Host.ModalForms[0], QStringLiteral("移動ブロックの状態"));
  EXPECT_EQ(path.Path.Lines.Data[1].G, 41);
}

}  // namespace
