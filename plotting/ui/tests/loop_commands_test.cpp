// Loop picking and the pocket command of the path tab.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "command_tab_fixture.h"
#include "document/marry.h"
#include "drawing_fixtures.h"
#include "platform_ui/edit.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "plotting/pocket_command.h"
#include "pocketing/pocket_drivers.h"
#include "test_support/allocation_failures.h"

namespace {

// Two pockets of 80 x 50 side by side, a square island in the first; 1 px per mm.
class LoopCommands : public CommandTab {
 protected:
  LoopCommands() {
    AddPolygon(Cal, {{0, 0}, {80, 0}, {80, 50}, {0, 50}});
    AddPolygon(Cal, {{32, 17}, {48, 17}, {48, 33}, {32, 33}});
    AddPolygon(Cal, {{100, 0}, {180, 0}, {180, 50}, {100, 50}});
  }
  void StartPicking() { Frame.TBFindEdgeMode->click(); }
  int Picked() const { return Frame.EdgeRoots.Roots.Count; }
};

TEST_F(LoopCommands, EachLoopIsPickedOnceAndAtMostTwo) {
  BindWithMill(10);
  EXPECT_FALSE(Frame.TBPocketPassMake->isEnabled());
  StartPicking();
  EXPECT_TRUE(Frame.TBPocketPassMake->isEnabled());
  EXPECT_TRUE(Frame.TB_NomChangeRoots->isEnabled());
  ClickAt(40, 0);
  ClickAt(80, 25);    // the same loop at another line
  ClickAt(40, -0.5);  // the same loop from outside: run the other way
  EXPECT_EQ(Picked(), 1);
  ClickAt(40, 17);
  EXPECT_EQ(Picked(), 2);
  ClickAt(140, 0);
  EXPECT_EQ(Picked(), 2);
  EXPECT_EQ(Frame.EdgeSearch.BuildRoot.Entities.Count, 0);
  EXPECT_EQ(Frame.EdgeSearch.RootHeld, 1);
  // Releasing the mode drops them, with the corner tool.
  Frame.TB_NomChangeRoots->setChecked(true);
  Frame.TBFindEdgeMode->click();
  EXPECT_EQ(Picked(), 0);
  EXPECT_EQ(Frame.EdgeSearch.RootHeld, 0);
  EXPECT_FALSE(Frame.TBPocketPassMake->isEnabled());
  EXPECT_FALSE(Frame.TB_NomChangeRoots->isEnabled());
  EXPECT_FALSE(Frame.TB_NomChangeRoots->isChecked());
}

TEST_F(LoopCommands, AChoiceAmongLoopsIsMadeInTheLoopDialog) {
  AddSegment(Cal, 100, 0, 180, 50, "diagonal");
  BindWithMill(10);
  StartPicking();
  for (int row : {-1, 1}) {
    Host.AnswerModal([row](QDialog& shown) {
      auto& form = dynamic_cast<TLoopSelectForm&>(shown);
      if (row < 0) {
        form.reject();
        return form.result();
      }
      form.FormShow();
      form.ListBox1->setCurrentRow(row);
      form.ListBox1Click(form.ListBox1);
      form.BitBtnOkClick(form.BitBtnOk);
      return form.result();
    });
    ClickAt(140, 0);
  }
  EXPECT_EQ(Host.ModalForms, std::vector<QString>(2, QStringLiteral("枠を選択")));
  EXPECT_EQ(Rows(*LoopSelect.ListBox1), (std::vector<std::string>{"Root0Points4", "Root1Points3"}));
  ASSERT_EQ(Picked(), 1);
  EXPECT_EQ(Frame.EdgeRoots.Roots.Data[0].Entities.Count, 3);
}

TEST_F(LoopCommands, TheCornerToolRestartsAPickedLoop) {
  BindWithMill(10);
  StartPicking();
  ClickAt(40, 0);
  ASSERT_EQ(Picked(), 1);
  const IEdgeRoot& loop = Frame.EdgeRoots.Roots.Data[0];
  Frame.TB_NomChangeRoots->click();
  ClickAt(40, 50);  // on the loop, far from a corner
  EXPECT_FALSE(loop.Points.Data[0].x == 80 && loop.Points.Data[0].y == 50);
  ClickAt(80, 50);
  EXPECT_DOUBLE_EQ(loop.Points.Data[0].x, 80);
  EXPECT_DOUBLE_EQ(loop.Points.Data[0].y, 50);
  EXPECT_EQ(Picked(), 1);
}

// Pocket command.

TEST_F(LoopCommands, APocketNeedsALoopAndAMachining) {
  Bind();
  StartPicking();
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_TRUE(Host.Messages.empty());
  ClickAt(40, 0);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("工具が選択されていません")});
  EXPECT_TRUE(Host.ModalForms.empty());
}

TEST_F(LoopCommands, ACancelledOrKindlessPocketChangesNothing) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(40, 0);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_FALSE(Frame.PocketDialogReady);
  AnswerPocket(0, 1);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_TRUE(Frame.PocketDialogReady);
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
  EXPECT_EQ(Frame.MarkPoints.Count, 0);
}

TEST_F(LoopCommands, ARefusedPocketSaysWhyAndChangesNothing) {
  BindWithMill(60);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(40, 0);
  AnswerPocket(3, 1);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{QStringLiteral("失敗しました\n") + kPocketCutterTooLarge});
}

TEST_F(LoopCommands, AnIslandPocketReplacesThePath) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "gone");
  StartPicking();
  ClickAt(40, 0);
  ClickAt(40, 17);
  AnswerPocket(3, 1);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  ASSERT_EQ(Host.ModalForms, std::vector<QString>{QStringLiteral("ポケット加工")});
  const std::vector<std::string> labels = BlockLabels();
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "Start_To_Pocket");
  EXPECT_EQ(labels.back(), "return_pocket_top");
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_EQ(Frame.tlist->count(), Now.Path.Lines.Count);
  EXPECT_EQ(Frame.MarkPoints.Count, Frame.Pocket.Crossings.Records.Count + Now.Path.Lines.Count);
  // The dialog showed the tool's diameter and half of it as the step.
  EXPECT_EQ(PocketPass.Diameter, 10);
  EXPECT_EQ(PocketPass.Shift, 5);
}

// A zigzag with "左回り　右オフセット" would scan the part: it is refused with the reason, the path
// kept.
TEST_F(LoopCommands, AZigzagWhoseOffsetsGoOutIsRefusedWithAReason) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(40, 0);
  Host.AnswerModal([](QDialog& shown) {
    auto& form = dynamic_cast<TPocketPassForm&>(shown);
    form.FormShow();
    form.SpeedButton2->click();
    form.RadioGroup1->SetItemIndex(2);
    form.RadioGroup4->SetItemIndex(0);
    form.OkBitBtnClick(form.OkBitBtn);
    return form.result();
  });
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("失敗しました\n") +
                                                 QString::fromLatin1(kPocketSidesDiffer)});
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
}

// Memory running out anywhere in the pocket command ends it with the failure box, not the
// program; the path is the one before or the pocket.
TEST_F(LoopCommands, OutOfMemoryEndsOnlyThePocketCommand) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(140, 0);
  const int failures = RunWithEachAllocationFailing(
      {.FailAt = FailSlotAllocation,
       .Prepare =
           [&] {
             Host.Messages.clear();
             AnswerPocket(1);
           },
       .Command =
           [&] {
             Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
             return Host.Messages.empty();
           },
       .AfterFailure =
           [&] {
             EXPECT_EQ(MessageTexts(),
                       std::vector<QString>{QStringLiteral("失敗しました\nnot enough memory")});
             const std::vector<std::string> labels = BlockLabels();
             EXPECT_TRUE(labels == std::vector<std::string>{"kept"} ||
                         (!labels.empty() && labels.front() == "Start_To_Pocket"));
           }});
  EXPECT_GT(failures, 0);
  ASSERT_FALSE(BlockLabels().empty());
  EXPECT_EQ(BlockLabels().front(), "Start_To_Pocket");
}

// The second run shows the values of the first with the diameter of the tool now chosen.
TEST_F(LoopCommands, TheSecondRunKeepsTheDialogsValues) {
  BindWithMill(10);
  Work.Holes.Items.Add(Machining("small mill", "MILL", 4));
  Frame.RefreshAll();
  StartPicking();
  ClickAt(40, 0);
  Host.AnswerModal([](QDialog& shown) {
    auto& form = dynamic_cast<TPocketPassForm&>(shown);
    form.FormShow();
    form.Edit2->setText(QStringLiteral("0.4"));
    form.Edit1->setText(QStringLiteral("3"));
    form.SpeedButton1->click();
    form.OkBitBtnClick(form.OkBitBtn);
    return form.result();
  });
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  Frame.ComboBox1->setCurrentIndex(1);
  QString shown;
  Host.AnswerModal([&shown](QDialog& dialog) {
    auto& form = dynamic_cast<TPocketPassForm&>(dialog);
    form.FormShow();
    shown = form.Edit4->text() + " " + form.Edit2->text() + " " + form.Edit1->text();
    form.reject();
    return form.result();
  });
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(shown, QStringLiteral("4 0.4 3"));
}

}  // namespace
