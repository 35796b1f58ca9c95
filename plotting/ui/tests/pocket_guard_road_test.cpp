// The offset of a pocket's path on the tab, held against the pocket the tab built it as: the marks
// and the message of a refusal, and the output of what is left.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>

#include "command_tab_fixture.h"
#include "drawing_fixtures.h"
#include "platform_ui/dialog_host.h"
#include "plotting_ui/pocket_refusal_message.h"
#include "pocketing/cut_clearance.h"
#include "test_support_ui/pixel_counts.h"

namespace {

// The colour of the places where a refused path's cuts came too near.
constexpr TColor kTooNearColour = 0x0080FF;

// A pocket of 80 x 50 with a square island of 16 in it; 1 px per mm.
class PocketGuardRoad : public CommandTab {
 protected:
  PocketGuardRoad() {
    AddPolygon(Cal, {{0, 0}, {80, 0}, {80, 50}, {0, 50}});
    AddPolygon(Cal, {{32, 17}, {48, 17}, {48, 33}, {32, 33}});
  }

  // The island pocket of a cutter of 10 built on the tab and taken aside as the stock path, its
  // offset by 0.5 shown.
  void BuildPocketAndItsOffset() {
    BindWithMill(10);
    Frame.TBFindEdgeMode->click();
    ClickAt(40, 0);
    ClickAt(40, 17);
    AnswerPocket(3);
    Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
    Frame.Stock->setChecked(true);
    Frame.Edit4->setText(QStringLiteral("0.5"));
    Frame.FOffset->setChecked(true);
  }

  std::vector<std::string> OffsetLabels() const {
    std::vector<std::string> labels;
    for (int i = 0; i < Offset.Path.Lines.Count; ++i) {
      labels.emplace_back(Offset.Path.Lines.Data[i].Label);
    }
    return labels;
  }
};

// Distance from (x, y) to the plate's walls and the island, less than 0 outside the pocket.
double PocketDistance(double x, double y) {
  const double dx = std::max({32 - x, 0.0, x - 48});
  const double dy = std::max({17 - y, 0.0, y - 33});
  const double island =
      dx > 0 || dy > 0 ? std::hypot(dx, dy) : -std::min({x - 32, 48 - x, y - 17, 33 - y});
  return std::min({island, x, 80 - x, y, 50 - y});
}

}  // namespace

// Moved into the pocket the offset path is shown; shifted along the axes as well it would come
// nearer to the walls than the cutter radius with the walls moved in: the tab says so, naming the
// shift, marks where in rings of their own beside the pocket's red marks, and keeps the offset path
// it showed. The clean offset built next takes the rings away. A pocket's path the tab did not
// build as it stands is moved without the guard.
TEST_F(PocketGuardRoad, AShiftedOffsetOfThePocketsPathIsRefusedAndMarked) {
  BuildPocketAndItsOffset();
  ASSERT_TRUE(Host.Messages.empty());
  const std::vector<std::string> shown = OffsetLabels();
  ASSERT_FALSE(shown.empty());
  const int pocketMarks = Frame.Picks.MarkPoints.Count;
  ASSERT_GT(pocketMarks, 0);
  EXPECT_EQ(CountPixels(Image(), Image().rect(), kTooNearColour), 0);
  Frame.Turnoff->setChecked(true);
  Frame.LeftButton->click();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{QStringLiteral(
                "切削がカッター半径より壁や島に近づくため、パスを作りませんでした"
                "（印の位置）\nTurnoff（変なオフセット）が切削を軸方向にずらしています")});
  EXPECT_EQ(OffsetLabels(), shown);
  EXPECT_EQ(Frame.Picks.MarkPoints.Count, pocketMarks);
  ASSERT_GT(Frame.Picks.TooNearMarks.Count, 0);
  for (int i = 0; i < Frame.Picks.TooNearMarks.Count; ++i) {
    const LPoint& mark = Frame.Picks.TooNearMarks.Data[i];
    EXPECT_LT(PocketDistance(mark.x, mark.y), 5.5 - kClearanceAllowance)
        << "(" << mark.x << ", " << mark.y << ")";
    EXPECT_GT(CountNear(mark.x, mark.y, 9, kTooNearColour), 0)
        << "(" << mark.x << ", " << mark.y << ")";
  }
  // The pocket's own marks stay red: the one farthest from the rings.
  const LPoint* apart = nullptr;
  double farthest = 0;
  for (int i = 0; i < pocketMarks; ++i) {
    const LPoint& mark = Frame.Picks.MarkPoints.Data[i];
    double nearest = 1e9;
    for (int k = 0; k < Frame.Picks.TooNearMarks.Count; ++k) {
      const LPoint& ring = Frame.Picks.TooNearMarks.Data[k];
      nearest = std::min(nearest, std::hypot(mark.x - ring.x, mark.y - ring.y));
    }
    if (nearest > farthest) {
      farthest = nearest;
      apart = &mark;
    }
  }
  ASSERT_GT(farthest, 5);
  EXPECT_GT(CountNear(apart->x, apart->y, 1, clRed), 0);

  Host.Messages.clear();
  Frame.Turnoff->setChecked(false);
  Frame.LeftButton->click();
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_EQ(OffsetLabels(), shown);
  EXPECT_EQ(Frame.Picks.TooNearMarks.Count, 0);
  EXPECT_EQ(CountPixels(Image(), Image().rect(), kTooNearColour), 0);
  EXPECT_EQ(Frame.Picks.MarkPoints.Count, pocketMarks);
  // Changed since the tab built it, the path is no longer known as that pocket's: its offset is
  // moved without the guard.
  Frame.Stock->setChecked(false);
  AddBlock(Straight(5, 5, 6, 5), "added");
  Frame.Stock->setChecked(true);
  Frame.Turnoff->setChecked(true);
  Frame.LeftButton->click();
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_NE(OffsetLabels(), shown);
}

// The rings of a refusal go with the next pick on the drawing or the next pocket built, and off
// the screen with them.
TEST_F(PocketGuardRoad, TheMarksOfARefusalGoWithTheNextPickOrBuild) {
  const std::vector<std::pair<const char*, std::function<void()>>> next = {
      {"pick", [this] { ClickAt(0, 25); }},
      {"pocket",
       [this] {
         AnswerPocket(3);
         Frame.TBPocketPassMake->click();
       }},
  };
  for (const auto& [name, action] : next) {
    SCOPED_TRACE(name);
    BuildPocketAndItsOffset();
    Frame.Turnoff->setChecked(true);
    Frame.LeftButton->click();
    ASSERT_GT(Frame.Picks.TooNearMarks.Count, 0);
    ASSERT_GT(CountPixels(Image(), Image().rect(), kTooNearColour), 0);
    Frame.Turnoff->setChecked(false);
    Frame.FOffset->setChecked(false);
    Frame.Stock->setChecked(false);
    action();
    EXPECT_EQ(Frame.Picks.TooNearMarks.Count, 0);
    EXPECT_EQ(CountPixels(Image(), Image().rect(), kTooNearColour), 0);
    Frame.TBFindEdgeMode->click();
  }
}

namespace {

// A slot 10 wide and 40 long between the middles of its half-circle ends; 1 px per mm.
class SlotRoad : public CommandTab {
 protected:
  SlotRoad() { AddSlot(Cal, 10, true); }
};

}  // namespace

// The pocket of a slot as wide as the cutter, built on the tab, is one pass along its middle and
// back; the tab knows on which side its walls are. Moved in, the tab says the cutter fits nowhere
// and keeps the offset path; moved out, the cutter runs round the pass the distance away, out to
// both walls and both ends moved.
TEST_F(SlotRoad, TheOffsetOfASlotAsWideAsTheCutterIsCutRoundItsMiddleMovedOut) {
  BindWithMill(10);
  Frame.TBFindEdgeMode->click();
  ClickAt(20, 0);
  AnswerPocket(3);
  Frame.TBPocketPassMakeClick(Frame.TBPocketPassMake);
  ASSERT_TRUE(Host.Messages.empty());
  Frame.Stock->setChecked(true);
  Frame.Edit4->setText(QStringLiteral("0.5"));
  ASSERT_TRUE(Frame.LeftButton->isChecked());
  Frame.FOffset->setChecked(true);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{PocketRefusalText(PocketRefusal::NoPass)});
  EXPECT_EQ(Offset.Path.Lines.Count, 0);
  Host.Messages.clear();
  Frame.RightButton->click();
  EXPECT_TRUE(Host.Messages.empty());
  double low = 1e9;
  double high = -1e9;
  bool roundStart = false;  // a half circle of 0.5 about either end of the pass
  bool roundEnd = false;
  for (int i = 0; i < Offset.Path.Lines.Count; ++i) {
    const TRIMLINE& e = Offset.Path.Lines.Data[i];
    if (e.G == kRapidMotion) {
      continue;
    }
    low = std::min({low, e.Start.y, e.End.y});
    high = std::max({high, e.Start.y, e.End.y});
    const bool endArc = e.G != kFeedMotion && std::fabs(e.R - 0.5) < 1e-9;
    roundStart = roundStart || (endArc && std::hypot(e.Center.x, e.Center.y - 5) < 1e-9);
    roundEnd = roundEnd || (endArc && std::hypot(e.Center.x - 40, e.Center.y - 5) < 1e-9);
  }
  EXPECT_NEAR(low, 4.5, 1e-9);
  EXPECT_NEAR(high, 5.5, 1e-9);
  EXPECT_TRUE(roundStart);
  EXPECT_TRUE(roundEnd);
}

// Moved in, the slot's offset is refused and Offsetpath stays ticked over an empty offset path:
// ﾌﾟﾛｯﾄｱｳﾄ says so and writes nothing, without the output dialog; nor does it write the current
// path once emptied.
TEST_F(SlotRoad, TheProgramOfAnEmptyPathIsNotWritten) {
  BindWithMill(10);
  Frame.TBFindEdgeMode->click();
  ClickAt(20, 0);
  AnswerPocket(3);
  Frame.TBPocketPassMake->click();
  Frame.Stock->setChecked(true);
  Frame.Edit4->setText(QStringLiteral("0.5"));
  Frame.FOffset->setChecked(true);
  ASSERT_EQ(MessageTexts(), std::vector<QString>{PocketRefusalText(PocketRefusal::NoPass)});
  ASSERT_TRUE(Frame.FOffset->isChecked());
  ASSERT_EQ(Offset.Path.Lines.Count, 0);
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    QString Said;
  } cases[] = {
      {"offset", [] {},
       QStringLiteral("オフセットパスが空のため、NCプログラムを出力しませんでした")},
      {"current",
       [this] {
         Frame.FOffset->setChecked(false);
         Frame.Stock->setChecked(false);
         ASSERT_GT(Now.Path.Lines.Count, 0);
         Frame.ToolButton4->click();
       },
       QStringLiteral("パスが空のため、NCプログラムを出力しませんでした")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Prepare();
    Host.Messages.clear();
    const size_t shown = Host.ModalForms.size();
    Frame.ToolButton3->click();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{c.Said});
    EXPECT_EQ(Host.Messages[0].Type, mtError);
    EXPECT_EQ(Host.ModalForms.size(), shown);
    EXPECT_FALSE(std::filesystem::exists(Post.file));
  }
}
