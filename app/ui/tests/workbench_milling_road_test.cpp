// The milling road in the workbench: a DXF drawing opened, a toolpath made on the path tab (a
// pocket round an island from picked contours, an offset path, an engraved text) and its NC
// program written through the output dialog, compared with its golden file and checked.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "nc_syntax.h"
#include "path/post_data.h"
#include "path_tab_on_the_example.h"
#include "platform/registry.h"
#include "platform_ui/edit.h"
#include "platform_ui/radio_group.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/plot_out_form.h"
#include "plotting_ui/pocket_pass_form.h"
#include "plotting_ui/select_form.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"

namespace {

// The workbench on a drawing of the test folder with a milling tool in its tool list.
class MillingRoad : public PathTabInWorkbench {
 protected:
  // The output settings as stored: the file, program and cycle parts, with or without depth
  // passes written out one by one.
  static void StoreOutputSettings(bool depthPasses) {
    PostData post;
    post.FEnable = true;
    post.PEnable = true;
    post.CEnable = true;
    post.ProgNO = "O1000(POCKET)";
    post.PatEnable = depthPasses;
    post.UseMacro = false;
    post.Sub = false;
    TRegIniFile key(ZunbelKey);
    WritePostSettings(key, post);
  }
  // The pocket's outline laid in Trim mode and moved aside as the stock path; its offset path.
  void LayOffsetPathInsideThePocket() {
    Tab->TBLinePoint->click();
    // The corners (the ends of the lines) from the lower left, counter-clockwise, and back.
    const double corners[][2] = {{28, 15}, {92, 15}, {100, 23}, {100, 67}, {92, 75},
                                 {28, 75}, {20, 67}, {20, 23},  {28, 15}};
    for (int i = 0; i < 9; ++i) {
      if (i % 2 == 0 && i > 0) {
        // Joined by the arc of the rounded corner.
        Host.AnswerModal([](QDialog& shown) {
          auto& form = dynamic_cast<TSelectForm&>(shown);
          int row = 0;
          for (auto* node = form.Candidates.First; node != nullptr; node = node->Next, ++row) {
            if (IsArcCode(node->Data.Block.G)) {
              break;
            }
          }
          form.ListBox1->setCurrentRow(row);
          form.BitBtnOkClick(form.BitBtnOk);
          return form.result();
        });
      }
      // The first pick is reached by a rapid move from the start point.
      ClickAt(corners[i][0], corners[i][1], i == 0 ? TShiftState{ssAlt} : TShiftState{});
    }
    ASSERT_EQ(DataModule1->NowPlot->Path.Lines.Count, 9);
    ASSERT_EQ(Host.ModalForms.size(), 4u);
    Tab->Stock->click();
    Tab->FOffset->click();
    const TPlot& offset = *DataModule1->OffsetPlot;
    ASSERT_EQ(offset.Path.Lines.Count, 9);
  }
  // The output dialog names the file, the depth and the depth step; the program written is its
  // golden file of that name and passes the syntax check.
  void ExpectProgram(const std::string& name, double depth = -5, double step = 2) {
    const std::string file = (Folder / name).string();
    Host.AnswerModal([file, depth, step](QDialog& shown) {
      auto& form = dynamic_cast<TPlotOutForm&>(shown);
      form.FormShow();
      form.FileName->setText(QString::fromStdString(file));
      form.ToolZposEdit->setText(QString::number(depth));
      form.ToolStepEdit->setText(QString::number(step));
      form.BitBtn1Click(form.BitBtn1);
      return form.result();
    });
    Tab->ToolButton3->click();
    EXPECT_TRUE(Host.Messages.empty());
    EXPECT_TRUE(MatchesGolden(file, name));
    EXPECT_EQ(NcSyntaxFaults(ReadBytes(file)), "");
  }
};

// A plate of 120 x 90 with a pocket of 80 x 60 whose corners are rounded with radius 8, and a
// round island of radius 10 in the pocket's middle, (60, 45).
TEST_F(MillingRoad, AnIslandPocketWrittenAsAnNcProgram) {
  StoreOutputSettings(false);
  OpenWithMill("pocket_plate.dxf");
  ASSERT_EQ(DataModule1->NowCal->Lines.Count, 8);
  ASSERT_EQ(DataModule1->NowCal->Circles.Count, 5);
  ASSERT_EQ(Tab->ComboBox1->count(), 1);
  Tab->TBFindEdgeMode->click();
  ClickAt(60, 15);  // the pocket's lower edge
  ClickAt(60, 35);  // the island's lowest point
  ASSERT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 2);
  Host.AnswerModal([](QDialog& shown) {
    auto& form = dynamic_cast<TPocketPassForm&>(shown);
    form.FormShow();
    form.SpeedButton3->click();
    form.RadioGroup3->SetItemIndex(1);
    form.OkBitBtnClick(form.OkBitBtn);
    return form.result();
  });
  Tab->TBPocketPassMake->click();
  const TPlot& path = *DataModule1->NowPlot;
  ASSERT_GT(path.Path.Lines.Count, 10);

  EXPECT_STREQ(path.Path.Lines.Data[path.Path.Lines.Count - 1].Label, "return_pocket_top");
  ExpectProgram("island_pocket.ncd");
}

// The pocket's outline laid in Trim mode through the end points of its lines, each rounded corner
// joined by its arc; moved aside as the stock path, its offset to the left (into the pocket)
// becomes the path of a cutter of radius 5 along the pocket's wall.
TEST_F(MillingRoad, AnOffsetPathWrittenAsAnNcProgram) {
  StoreOutputSettings(false);
  OpenWithMill("pocket_plate.dxf");
  ASSERT_NO_FATAL_FAILURE(LayOffsetPathInsideThePocket());
  ExpectProgram("offset_path.ncd");
}

// Inside that offset path in the Ara mode, with the milling tool's circle (radius 5) kept off its
// walls: the clicks across the right wall (x = 95) and the lower wall (y = 20) place the tool
// where it touches them, and GainR rounds the corner between them with radius 2.
TEST_F(MillingRoad, AFreeHandPathInsideTheOffsetPathWrittenAsAnNcProgram) {
  StoreOutputSettings(false);
  OpenWithMill("pocket_plate.dxf");
  ASSERT_NO_FATAL_FAILURE(LayOffsetPathInsideThePocket());
  Tab->AraButton->click();
  const TPlot& path = *DataModule1->NowPlot;
  ASSERT_EQ(path.Mode, PlotModeAra);
  ASSERT_EQ(Tab->ToolRadius, 5);
  // Clicks on the whole millimetres of the grid, without snapping to the drawing.
  Tab->MPClip->setChecked(false);
  Tab->MClip->setChecked(true);
  Tab->Edit1->setText(QStringLiteral("1"));
  Tab->MouseDraw->click();
  Tab->NotOver->setChecked(true);
  ClickAt(39.5, 39.5);
  ClickAt(110.5, 39.5);
  ClickAt(59.5, -10.5);
  // The move from (90, 40) to (60, -10) meets the lower wall's parallel y = 25 at x = 81.
  const double placed[][2] = {{40, 40}, {90, 40}, {81, 25}};
  ASSERT_EQ(path.Points.Count, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(path.Points.Data[i].x, placed[i][0], 1e-9) << i;
    EXPECT_NEAR(path.Points.Data[i].y, placed[i][1], 1e-9) << i;
  }

  Tab->Edit3->setText(QStringLiteral("2"));
  Tab->GainR->click();
  ASSERT_EQ(path.Mode, PlotModeAraR);
  ASSERT_EQ(path.Path.Lines.Count, 3);
  const TRIMLINE& arc = path.Path.Lines.Data[1];
  EXPECT_EQ(arc.G, kClockwiseArc);  // a right turn
  EXPECT_EQ(arc.R, 2);
  EXPECT_NEAR(arc.Center.y, 38, 1e-9);
  EXPECT_NEAR(arc.Start.y, 40, 1e-9);
  ExpectProgram("ara_path.ncd");
}

// A name plate of 120 x 40 with the text "VX-3", 10 high, at (10, 15): engraved with the shipped
// stroke font 0.3 deep, the cutter lifted between strokes.
TEST_F(MillingRoad, ATextEngravedAndWrittenAsAnNcProgram) {
  StoreOutputSettings(true);
  OpenWithMill("name_plate.dxf");
  ASSERT_EQ(DataModule1->NowCal->Texts.Count, 1);
  Tab->TextToVectorTextBuild->click();
  ClickAt(20, 20);  // within the drawn text, past its start
  const TPlot& path = *DataModule1->NowPlot;
  ASSERT_GT(path.Path.Lines.Count, 10);
  EXPECT_EQ(path.Path.Lines.Data[0].G, kRapidMotion);
  EXPECT_EQ(path.Path.Lines.Data[path.Path.Lines.Count - 1].ZMove, kDepthToggle);

  ExpectProgram("engraving.ncd", -0.3, 0);
}

}  // namespace
