// The hole tabs hosted by the main window: bound to the data module and the dialogs, the
// default tool list at start, and the tool list's check when the page is left.
#include <QListWidget>
#include <QTabWidget>

#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "holes/list_files.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/tools_frame.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/status_bar.h"
#include "workbench_fixture.h"

namespace {

using HoleTabs = WorkbenchTest;

THOLE Machining(const char* name, const char* tool) {
  THOLE hole;
  hole.Drilling.Name = name;
  TTOOLAT step;
  step.T = 3;
  step.Name = tool;
  hole.Drilling.Steps.Add(step);
  return hole;
}

TEST_F(HoleTabs, TabsBorrowTheDataModuleAndLoadTheDefaultToolList) {
  CreateSettingsKey();
  THOLES tools;
  tools.Items.Add(Machining("CENTER", "Center"));
  ASSERT_TRUE(SaveToolsList(tools, (Folder / "default.tools").string()));
  Start();

  EXPECT_EQ(MainForm->FrameAna1->NowCal, DataModule1->NowCal);
  EXPECT_EQ(MainForm->FrameAna1->Work, &DataModule1->Work);
  EXPECT_EQ(MainForm->FrameAna1->AnaPostForm, AnaPostForm);
  EXPECT_EQ(MainForm->ToolsFrame1->Work, &DataModule1->Work);
  EXPECT_EQ(MainForm->ToolsFrame1->MacroCallForm, MacroCallForm);
  ASSERT_EQ(DataModule1->Work.Holes.Items.Count, 1);
  EXPECT_EQ(DataModule1->Work.Holes.FileName, "default.tools");
  EXPECT_EQ(MainForm->ToolsFrame1->ListBox1->Count(), 1);
  EXPECT_EQ(MainForm->FrameAna1->StatusBar1->PanelText(4), MainForm->StatusText);
  EXPECT_EQ(MainForm->ToolsFrame1->StatusBar1->PanelText(4), MainForm->StatusText);
}

TEST_F(HoleTabs, LeavingTheToolListChecksItAndTheHoleTabListsTheChecked) {
  CreateSettingsKey();
  Start();
  DataModule1->Work.Holes.Items.Add(Machining("A", "Drill"));
  DataModule1->Work.Holes.Items.Add(Machining("B", "Reamer"));
  MainForm->PageControl1->setCurrentIndex(1);
  for (int i = 0; i < 2; ++i) {
    MainForm->ToolsFrame1->ListBox1->item(i)->setCheckState(Qt::Checked);
  }
  MainForm->PageControl1->setCurrentIndex(0);

  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(MessageTexts()[0].startsWith(QStringLiteral("工具リストに矛盾があります。")));
  EXPECT_EQ(MainForm->FrameAna1->ListBox2->count(), 2);
}

}  // namespace
