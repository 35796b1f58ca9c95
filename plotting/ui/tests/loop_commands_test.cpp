// Loop picking and the pocket command of the path tab.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "command_tab_fixture.h"
#include "document/marry.h"
#include "drawing_fixtures.h"
#include "platform_ui/edit.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/status_bar.h"
#include "plotting/pocket_command.h"
#include "plotting_ui/pocket_refusal_message.h"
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
  int Picked() const { return Frame.Picks.EdgeRoots.Roots.Count; }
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
  EXPECT_EQ(Frame.StatusBar1->PanelText(3), QString());
  ClickAt(140, 0);
  EXPECT_EQ(Picked(), 2);
  // The third loop is refused, and the status bar says why.
  EXPECT_EQ(Frame.StatusBar1->PanelText(3), QStringLiteral("枠は二つ選択済み"));
  EXPECT_EQ(Frame.Picks.EdgeSearch.BuildRoot.Entities.Count, 0);
  EXPECT_EQ(Frame.Picks.EdgeSearch.RootHeld, 1);
  // Releasing the mode drops them, with the corner tool.
  Frame.TB_NomChangeRoots->setChecked(true);
  Frame.TBFindEdgeMode->click();
  EXPECT_EQ(Picked(), 0);
  EXPECT_EQ(Frame.Picks.EdgeSearch.RootHeld, 0);
  EXPECT_FALSE(Frame.TBPocketPassMake->isEnabled());
  EXPECT_FALSE(Frame.TB_NomChangeRoots->isEnabled());
  EXPECT_FALSE(Frame.TB_NomChangeRoots->isChecked());
  EXPECT_EQ(Frame.StatusBar1->PanelText(3), QString());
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
  EXPECT_EQ(Frame.Picks.EdgeRoots.Roots.Data[0].Entities.Count, 3);
}

TEST_F(LoopCommands, TheCornerToolRestartsAPickedLoop) {
  BindWithMill(10);
  StartPicking();
  ClickAt(40, 0);
  ASSERT_EQ(Picked(), 1);
  const IEdgeRoot& loop = Frame.Picks.EdgeRoots.Roots.Data[0];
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
  EXPECT_TRUE(Host.Messages.empty());
  AnswerPocket(0, 1);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_TRUE(Frame.PocketDialogReady);
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
  EXPECT_EQ(Frame.Picks.MarkPoints.Count, 0);
  ASSERT_EQ(MessageTexts(),
            std::vector<QString>{QStringLiteral("ポケットの種類が選ばれていません")});
  EXPECT_EQ(Host.Messages[0].Type, mtError);
}

// A pocket that cannot be built says why, and the path stays as it was.
TEST_F(LoopCommands, APocketThatBuildsNothingSaysWhy) {
  const struct {
    const char* name;
    int kind;
    std::pair<double, double> island;  // the second pick, none at (0, 0)
    const char* diameter;
    PocketRefusal why;
  } cases[] = {
      {"a zigzag without a direction", 2, {0, 0}, "10", PocketRefusal::NoPathDirection},
      {"a second pocket beside the first", 3, {140, 0}, "10", PocketRefusal::NotOuterAndIslands},
      {"a cutter wider than the pocket", 1, {0, 0}, "60", PocketRefusal::NoPass},
  };
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  for (const auto& c : cases) {
    Host.Messages.clear();
    Frame.TBFindEdgeMode->setChecked(false);
    StartPicking();
    ClickAt(40, 0);
    if (c.island.first != 0) {
      ClickAt(c.island.first, c.island.second);
    }
    const int kind = c.kind;
    const QString diameter = QString::fromLatin1(c.diameter);
    Host.AnswerModal([kind, diameter](QDialog& shown) {
      auto& form = dynamic_cast<TPocketPassForm&>(shown);
      form.FormShow();
      form.Edit4->setText(diameter);
      form.Edit1->setText(QStringLiteral("4"));
      QToolButton* buttons[] = {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3};
      buttons[kind - 1]->click();
      form.RadioGroup4->SetItemIndex(-1);
      form.OkBitBtnClick(form.OkBitBtn);
      return form.result();
    });
    Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{PocketRefusalText(c.why)}) << c.name;
    EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"}) << c.name;
  }
}

// The island pocket does not use the turn of "方向": every row offsets into the pocket.
TEST_F(LoopCommands, TheIslandPocketBuildsWithEveryDirection) {
  BindWithMill(10);
  StartPicking();
  ClickAt(40, 0);
  ClickAt(40, 17);
  for (int row = 0; row < 4; ++row) {
    AddBlock(Straight(0, 0, 5, 0), "gone");
    Host.AnswerModal([row](QDialog& shown) {
      auto& form = dynamic_cast<TPocketPassForm&>(shown);
      form.FormShow();
      form.SpeedButton3->click();
      form.RadioGroup1->SetItemIndex(row);
      form.OkBitBtnClick(form.OkBitBtn);
      return form.result();
    });
    Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
    EXPECT_TRUE(Host.Messages.empty()) << row;
    const std::vector<std::string> labels = BlockLabels();
    ASSERT_FALSE(labels.empty()) << row;
    EXPECT_EQ(labels.front(), "Start_To_Pocket") << row;
    // Every cut runs inside the pocket and keeps the cutter radius from the island's walls.
    for (int i = 0; i < Now.Path.Lines.Count; ++i) {
      const TRIMLINE& b = Now.Path.Lines.Data[i];
      for (const LPoint& p : {b.Start, b.End}) {
        if (b.G == kRapidMotion) {
          continue;
        }
        EXPECT_TRUE(p.x > 5 - 1e-6 && p.x < 75 + 1e-6 && p.y > 5 - 1e-6 && p.y < 45 + 1e-6)
            << row << " block " << i;
        const double dx = std::max({32 - p.x, 0.0, p.x - 48});
        const double dy = std::max({17 - p.y, 0.0, p.y - 33});
        EXPECT_GT(std::hypot(dx, dy), 5 - 1e-6) << row << " block " << i;
      }
    }
  }
}

// A roughing step must be above 0 and below the cutter diameter: the dialog says so and stays
// open; the pocket along the contour does not use the step.
TEST_F(LoopCommands, ThePocketDialogRefusesAStepThatCannotClearThePocket) {
  BindWithMill(10);
  StartPicking();
  ClickAt(40, 0);
  const struct {
    int kind;
    const char* step;
    bool taken;
  } cases[] = {{3, "10", false}, {3, "0", false}, {2, "12", false}, {2, "-1", false},
               {3, "9.5", true}, {2, "4", true},  {1, "10", true}};
  for (const auto& c : cases) {
    Host.Messages.clear();
    int result = mrNone;
    const int kind = c.kind;
    const QString step = QString::fromLatin1(c.step);
    Host.AnswerModal([kind, step, &result](QDialog& shown) {
      auto& form = dynamic_cast<TPocketPassForm&>(shown);
      form.setResult(mrNone);
      form.FormShow();
      QToolButton* buttons[] = {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3};
      buttons[kind - 1]->click();
      form.RadioGroup4->SetItemIndex(0);
      form.Edit1->setText(step);
      form.OkBitBtnClick(form.OkBitBtn);
      result = form.result();
      if (result != mrOk) {
        form.reject();
      }
      return form.result();
    });
    Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
    EXPECT_EQ(result == mrOk, c.taken) << c.kind << " " << c.step;
    EXPECT_EQ(MessageTexts(),
              c.taken ? std::vector<QString>{}
                      : std::vector<QString>{QStringLiteral(
                            "ずらし分は0より大きく、カッター直径より小さい数にしてください")})
        << c.kind << " " << c.step;
  }
}

TEST_F(LoopCommands, ARefusedPocketSaysWhyAndChangesNothing) {
  BindWithMill(60);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(40, 0);
  AnswerPocket(3, 1);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
  EXPECT_EQ(MessageTexts(), std::vector<QString>{PocketRefusalText(PocketRefusal::NoPass)});
}

// Rings of a step so fine that they would hold some million and a half elements are refused as
// too large, and the path stays as it was.
TEST_F(LoopCommands, RingsPastTheElementLimitAreRefused) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(40, 0);
  AnswerPocketWith([](TPocketPassForm& form) {
    form.SpeedButton3->click();
    form.Edit1->setText(QStringLiteral("0.00005"));
    form.Edit5->setText(QStringLiteral("1000000"));
  });
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
  ASSERT_EQ(MessageTexts(), std::vector<QString>{PocketRefusalText(PocketRefusal::TooLarge)});
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("ポケットが要素数または計算量の上限を超えます"));
  EXPECT_EQ(Host.Messages[0].Type, mtError);
}

// A pocket that the maximum count left uncleared is built, and a warning says so.
TEST_F(LoopCommands, AnUnclearedPocketIsBuiltWithAWarning) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "gone");
  StartPicking();
  ClickAt(40, 0);
  ClickAt(40, 17);
  AnswerPocketWith([](TPocketPassForm& form) {
    form.SpeedButton3->click();
    form.Edit5->setText(QStringLiteral("1"));
  });
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(BlockLabels().front(), "Start_To_Pocket");
  ASSERT_EQ(MessageTexts(), std::vector<QString>{PocketRefusalText(PocketRefusal::CountStopped)});
  EXPECT_EQ(Host.Messages[0].Type, mtWarning);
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
  EXPECT_EQ(Frame.Picks.MarkPoints.Count,
            Frame.Pocket.Crossings.Records.Count + Now.Path.Lines.Count);
  // The dialog showed the tool's diameter and half of it as the step.
  EXPECT_EQ(PocketPass.Request.Values.Diameter, 10);
  EXPECT_EQ(PocketPass.Request.Values.Step, 5);
}

// A zigzag with "左回り　右オフセット" would scan the part: it is refused with the reason, the path
// kept.
TEST_F(LoopCommands, AZigzagWhoseOffsetsGoOutIsRefusedWithAReason) {
  BindWithMill(10);
  AddBlock(Straight(0, 0, 5, 0), "kept");
  StartPicking();
  ClickAt(40, 0);
  AnswerPocketWith([](TPocketPassForm& form) {
    form.SpeedButton2->click();
    form.RadioGroup1->SetItemIndex(2);
    form.RadioGroup4->SetItemIndex(0);
  });
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{PocketRefusalText(PocketRefusal::OffsetsOutOfPocket)});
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
  AnswerPocketWith([](TPocketPassForm& form) {
    form.Edit2->setText(QStringLiteral("0.4"));
    form.Edit1->setText(QStringLiteral("3"));
    form.SpeedButton1->click();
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

// A round island picked across the first pocket's right wall: every kind of pocket is built, its
// cuts inside the pocket and the cutter radius from its walls and from the island.
TEST_F(LoopCommands, AnIslandAcrossTheWallIsCutRound) {
  AddCircle(Cal, 80, 25, 10);
  BindWithMill(6);
  StartPicking();
  ClickAt(40, 0);
  ClickAt(90, 25);
  ASSERT_EQ(Picked(), 2);
  for (int kind = 1; kind <= 3; ++kind) {
    AddBlock(Straight(0, 0, 5, 0), "gone");
    AnswerPocketWith([kind](TPocketPassForm& form) {
      QToolButton* buttons[] = {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3};
      buttons[kind - 1]->click();
      form.RadioGroup4->SetItemIndex(0);
    });
    Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
    EXPECT_TRUE(Host.Messages.empty()) << kind;
    const std::vector<std::string> labels = BlockLabels();
    ASSERT_FALSE(labels.empty()) << kind;
    EXPECT_EQ(labels.front(), "Start_To_Pocket") << kind;
    for (int i = 0; i < Now.Path.Lines.Count; ++i) {
      const TRIMLINE& b = Now.Path.Lines.Data[i];
      if (b.G == kRapidMotion) {
        continue;
      }
      for (const LPoint& p : {b.Start, b.End}) {
        const double walls = std::min({p.x, 80 - p.x, p.y, 50 - p.y});
        EXPECT_GT(walls, 3 - 1e-6) << kind << " block " << i;
        EXPECT_GT(std::hypot(p.x - 80, p.y - 25), 13 - 1e-6) << kind << " block " << i;
      }
    }
  }
}
