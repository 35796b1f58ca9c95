// The Trim-mode path of the path tab on the example drawing, with the join, block and approach
// dialogs the workbench creates at start-up.
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "path_tab_on_the_example.h"
#include "platform_ui/radio_group.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/select_form.h"
#include "plotting_ui/trim_form.h"

namespace {

class TrimPathOnTheExample : public PathTabOnTheExample {};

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
