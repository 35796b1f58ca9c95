// The drilling road end to end through the tabs' handlers: open a drawing, make two machinings
// with tool steps on the tool-list tab, check them, pick holes by clicks on the hole-position
// tab, write the program and compare it with the reference.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "document/calfile.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/ana_post_form.h"
#include "holes_ui/tools_frame.h"
#include "import/load_drawing.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/scripted_dialog_host.h"
#include "platform_ui/string_grid.h"
#include "sample_drawing.h"
#include "settings/setting.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support/settings_sandbox.h"
#include "view/draw_frame.h"

namespace {

class DrillingRoad : public testing::Test {
 protected:
  DrillingRoad() : Host(Scripted) {
    Ana.resize(800, 500);
    Ana.AnaPostForm = &PostForm;
  }

  std::string Path(const std::string& name) const { return Settings.File(name); }

  // A new machining with its name, call number (null: the one a new machining shows) and steps
  // given as grid rows (columns 1 to 11).
  void AddMachining(const char* name, const char* callNo,
                    std::initializer_list<std::vector<const char*>> rows) {
    Tools.ToolButton4Click();
    Tools.ListBox1->SetItemIndex(Tools.ListBox1->Count() - 1);
    Tools.ListBox1Click();
    Tools.Edit2->setText(QString::fromUtf8(name));
    Tools.Edit2Exit();
    if (callNo != nullptr) {
      Tools.Edit1->setText(QString::fromUtf8(callNo));
      Tools.Edit1Exit();
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      Tools.ToolButton14Click();
    }
    int row = 1;
    for (const std::vector<const char*>& cells : rows) {
      for (size_t col = 0; col < cells.size(); ++col) {
        Tools.StringGrid1->SetCell(int(col) + 1, row, QString::fromUtf8(cells[col]));
      }
      ++row;
    }
    ASSERT_TRUE(Tools.StringGrid1Exit());
  }
  // The sample drawing opened, its program to be written beside it, the tool-list tab on the job.
  void OpenSampleDrawing() {
    TCal drawing;
    BuildSampleDrawing(drawing);
    ASSERT_TRUE(SaveCalFile(&drawing, Path("part.cal").c_str()));
    ASSERT_EQ(LoadDrawing(&NowCal, Path("part.cal").c_str(), true), 1);
    Work.Post.FileName = Path("part.ncd");
    Tools.InitFromData(&Work);
  }
  // The first two machinings checked and offered on the hole-position tab.
  void CheckTwoMachinings() {
    Tools.ListBox1->item(0)->setCheckState(Qt::Checked);
    Tools.ListBox1->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Tools.CheckToolList());
    Ana.InitFromData(&NowCal, &Work);
    Ana.RefreshAll();
    ASSERT_EQ(Ana.ListBox2->count(), 2);
  }
  void SelectMachining(int entry) {
    Ana.ListBox2->setCurrentRow(entry);
    Ana.ListBox2Click();
  }
  void ClickAt(double x, double y) {
    LPoint p;
    SetPointXYZ(&p, x, y, 0);
    TPoint pixel;
    Ana.DrawFrame->GetDispPoint(p, &pixel);
    Ana.DrowPanel1MouseMove({}, pixel.x, pixel.y);
    Ana.DrowPanel1Click();
  }
  // The settings dialog is confirmed as it shows.
  void WriteProgram() {
    Scripted.AnswerModal([this](QDialog&) {
      PostForm.Ok();
      return PostForm.result();
    });
    Ana.PlotOutButtonClick();
  }

  SettingsSandbox Settings;
  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  TCal NowCal;
  WORK Work;
  TAnaPostForm PostForm;
  TToolsFrame Tools;
  TAnaFrame Ana;
};

TEST_F(DrillingRoad, TwoMachiningsPickedByClicksGiveTheReferenceProgram) {
  OpenSampleDrawing();
  AddMachining("CENTER", "200", {{"Center", "1", "1500", "G81Z?R?F?", "-2", "2", "60"}});
  AddMachining("DRILL", "300",
               {{"Drill8", "2", "800", "G83Z?R?Q?F?", "-15", "2", "80", "3", "", "2", "8"},
                {"Tap10", "3", "300", "G84Z?R?F?", "-12", "3", "450", "", "", "3", "10"}});
  CheckTwoMachinings();
  SelectMachining(0);
  ClickAt(10, 20);
  ClickAt(30.5, -5);
  SelectMachining(1);
  ClickAt(55, 10);
  ClickAt(10, 20);
  ClickAt(30, -20);  // a line gives no position
  EXPECT_EQ(Work.Holes.Items.Data[1].Points.Count, 2);

  WriteProgram();
  ASSERT_TRUE(Scripted.Messages.empty());
  EXPECT_TRUE(MatchesGolden(Path("part.ncd"), "two_machinings.ncd"));

  // An existing program is replaced only after "Update File?" is answered Yes.
  WriteBytes(Path("part.ncd"), "old");
  Scripted.AnswerMessage(mrNo);
  WriteProgram();
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("Update File?"));
  EXPECT_EQ(ReadBytes(Path("part.ncd")), "old");
  Scripted.AnswerMessage(mrYes);
  WriteProgram();
  EXPECT_TRUE(MatchesGolden(Path("part.ncd"), "two_machinings.ncd"));
}

// Two machinings left at the sub-program number a new machining shows: the program is not
// written, and the failure box names them and the number.
TEST_F(DrillingRoad, MachiningsLeftAtOneSubProgramNumberWriteNoProgram) {
  OpenSampleDrawing();
  AddMachining("D10", nullptr, {{"Drill10", "1", "800", "G81Z?R?F?", "-15", "2", "80"}});
  AddMachining("D6", nullptr, {{"Drill6", "2", "1200", "G83Z?R?Q?F?", "-10", "2", "60", "3"}});
  EXPECT_EQ(Tools.Edit1->text(), QStringLiteral("100"));
  CheckTwoMachinings();
  SelectMachining(0);
  ClickAt(10, 20);
  SelectMachining(1);
  ClickAt(55, 10);

  WriteProgram();
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(
      Scripted.Messages[0].Text,
      QStringLiteral("失敗しました\n加工\"D10\"と\"D6\"のサブプログラム番号100が重複しています"));
  EXPECT_EQ(Scripted.Messages[0].Caption, QStringLiteral("error"));
  EXPECT_FALSE(std::filesystem::exists(Path("part.ncd")));
}

}  // namespace
