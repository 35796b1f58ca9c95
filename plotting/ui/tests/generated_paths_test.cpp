// The path tab's trochoid and stroke-text commands.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cstring>

#include "command_tab_fixture.h"
#include "document/marry.h"
#include "drawing_fixtures.h"
#include "platform/fixed_field.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "test_support/allocation_failures.h"

namespace {

// Tests the path tab's trochoid groove command and its stroke-text commands: the text dialog, the
// preview committed to the path, and engraving the drawing's text entities under a click. The
// trochoid fixture binds with a tool of diameter 10 and a 20 long stock segment, and scripts the
// groove dialog through the host's modal answers. The stroke-text fixtures build texts whose boxes
// are 10 per character, and they can point the font lookup at a folder without the font. Results
// are read from the current path's lines, the list widget, the host's recorded messages and the
// drawn pixels.
const QString kNoFont = QStringLiteral("KST32B.TXTがみつかりません");

// Trochoid.

class Trochoid : public CommandTab {
 protected:
  Trochoid() {
    BindWithMill(10);
    Frame.Stock->setChecked(true);
    // The stock path is one straight segment from (0, 0) to (20, 0).
    Stock.AddTrimLine(Straight(0, 0, 20, 0));
  }
  // The next trochoid dialog: groove width and pitch, with OK.
  void AnswerTrochoid(double width, double pitch) {
    // Queued for the next modal dialog: it fills width and pitch, presses OK and returns the
    // form's result.
    Host.AnswerModal([width, pitch](QDialog& shown) {
      auto& form = dynamic_cast<TTrokoidForm&>(shown);
      form.FormShow();
      form.LabeledEdit1->setText(QString::number(width));
      form.LabeledEdit2->setText(QString::number(pitch));
      form.BitBtn1Click();
      return form.result();
    });
  }
  // Whole loops (G 3 from a point back to itself) in the current path.
  int Loops() const {
    int loops = 0;
    for (int i = 0; i < Now.Path.Lines.Count; ++i) {
      const TRIMLINE& b = Now.Path.Lines.Data[i];
      // A loop is a counter-clockwise arc whose start and end coincide.
      loops += b.G == kCounterClockwiseArc && SamePoint(b.Start, b.End) ? 1 : 0;
    }
    return loops;
  }
};

TEST_F(Trochoid, AGrooveAlongTheStockPathReplacesThePath) {
  // A block already in the path, which the groove replaces.
  AddBlock(Straight(50, 50, 60, 50), "gone");
  // Starts in geometry mode; the command must switch to trim mode.
  Now.Mode = PlotModeGeometry;
  EXPECT_TRUE(Frame.TorokoidPassBuild->isEnabled());
  AnswerTrochoid(20, 5);
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  // Loops of radius 5 at 0, 5, 10, 15 and at the end, 20.
  EXPECT_EQ(Loops(), 5);
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_EQ(Frame.tlist->count(), Now.Path.Lines.Count);
  // The dialog showed the tool's diameter.
  EXPECT_EQ(Trokoid.CutterDiameter, 10);
  for (int i = 0; i < Now.Path.Lines.Count; ++i) {
    EXPECT_STRNE(Now.Path.Lines.Data[i].Label, "gone");
  }
}

TEST_F(Trochoid, AGrooveAsWideAsTheCutterRunsAlongThePathAndANarrowerOneIsNone) {
  // Width equal to the cutter's 10: one pass along the stock path with no loops.
  AnswerTrochoid(10, 5);
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  EXPECT_GT(Now.Path.Lines.Count, 0);
  EXPECT_EQ(Loops(), 0);
  AddBlock(Straight(50, 50, 60, 50), "kept");
  const int count = Now.Path.Lines.Count;
  // Narrower than the cutter: nothing is built, the path keeps its count and no message is shown.
  AnswerTrochoid(9.9, 5);
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  EXPECT_EQ(Now.Path.Lines.Count, count);
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(Trochoid, AGrooveOfTooManyLoopsIsReportedAndChangesNothing) {
  AddBlock(Straight(50, 50, 60, 50), "kept");
  // A pitch of 0.00001 over 20 means two million loops; the command reports failure and keeps the
  // path.
  AnswerTrochoid(20, 0.00001);
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_TRUE(Host.Messages[0].Text.startsWith(QStringLiteral("失敗しました\n")));
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"kept"});
}

// Memory running out anywhere in the command ends it with the failure box; the path is the one
// before or the whole groove.
TEST_F(Trochoid, OutOfMemoryEndsOnlyTheCommand) {
  AddBlock(Straight(50, 50, 60, 50), "kept");
  // Before each run, Prepare clears the messages and queues the dialog. Command reports success
  // when no message was shown. AfterFailure checks each run whose allocation failed.
  const int failures = RunWithEachAllocationFailing(
      {.FailAt = FailSlotAllocation,
       .Prepare =
           [&] {
             Host.Messages.clear();
             AnswerTrochoid(20, 5);
           },
       .Command =
           [&] {
             Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
             return Host.Messages.empty();
           },
       .AfterFailure =
           [&] {
             ASSERT_EQ(Host.Messages.size(), 1u);
             EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("失敗しました\nnot enough memory"));
             // A failed run leaves either the old path or the whole groove, not a part of it.
             EXPECT_TRUE(BlockLabels() == std::vector<std::string>{"kept"} || Loops() == 5);
           }});
  EXPECT_GT(failures, 0);
  // The final state is the full groove of 5 loops.
  EXPECT_EQ(Loops(), 5);
}

TEST_F(Trochoid, APickedLoopGoesBeforeTheStockPath) {
  AddPolygon(Cal, {{0, 0}, {40, 0}, {40, 30}, {0, 30}});
  // Edge mode on: the click picks an edge loop, which the command takes instead of the stock
  // segment.
  Frame.TBFindEdgeMode->click();
  ClickAt(20, 0);
  ASSERT_EQ(Frame.Picks.EdgeRoots.Roots.Count, 1);
  AnswerTrochoid(20, 10);
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  // Along each side every 10 short of its end, and at its end: 5 + 4 + 5 + 4.
  EXPECT_EQ(Loops(), 18);
}

TEST_F(Trochoid, NothingWithoutASourceAToolOrOk) {
  Stock.Clear();
  // With no stock path, the dialog is not shown.
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  EXPECT_TRUE(Host.ModalForms.empty());
  Stock.AddTrimLine(Straight(0, 0, 20, 0));
  // Shown but unanswered, so the dialog is not confirmed and the path stays empty.
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  EXPECT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  // With no tools left, a message appears instead of the dialog.
  Work.Holes.Items.Clear();
  Frame.RefreshAll();
  Frame.TorokoidPassBuildClick(Frame.TorokoidPassBuild);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("工具が選択されていません")});
  Frame.Stock->setChecked(false);
  // Without the stock button down, the command is disabled.
  EXPECT_FALSE(Frame.TorokoidPassBuild->isEnabled());
}

// Stroke text.

class StrokeText : public CommandTab {
 protected:
  StrokeText() { BindWithMill(10); }
  // A text of height 10 whose box is 10 long for each character.
  static MText Text(const char* text, double x, double y) {
    MText t;
    CopyField(t.Text, text);
    t.x = x;
    t.y = y;
    t.Height = 10;
    // The box length is 10 per character, matching the height.
    t.Length = 10.0 * static_cast<double>(std::strlen(text));
    return t;
  }
  // The font is looked for in a folder without it.
  void LoseTheFont() { Frame.ExeDir = Folder.Path() + "/"; }
};

TEST_F(StrokeText, TheButtonShowsAndClosesTheDialog) {
  Frame.VectorTextBuild->click();
  EXPECT_TRUE(StrokText.isVisible());
  // A second click closes it again.
  Frame.VectorTextBuild->click();
  EXPECT_FALSE(StrokText.isVisible());
  LoseTheFont();
  // Without the font, the dialog stays closed, the button comes back up and one error box is
  // shown.
  Frame.VectorTextBuild->click();
  EXPECT_FALSE(StrokText.isVisible());
  EXPECT_FALSE(Frame.VectorTextBuild->isChecked());
  ASSERT_EQ(MessageTexts(), std::vector<QString>{kNoFont});
  EXPECT_EQ(Host.Messages[0].Caption, QStringLiteral("error"));
}

TEST_F(StrokeText, APreviewIsCommittedOnce) {
  MText text = Text("AB", 0, 0);
  // The preview is built into TextLines, not the path; its first segment is a rapid move.
  Frame.PreviewStrokeText(text);
  const int strokes = Frame.TextLines.Lines.Count;
  ASSERT_GT(strokes, 2);
  EXPECT_EQ(Frame.TextLines.Lines.Data[0].G, kRapidMotion);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  // Commit moves every preview segment into the path and its list, then empties the preview; a
  // second commit finds nothing.
  Frame.CommitStrokeText();
  EXPECT_EQ(Now.Path.Lines.Count, strokes);
  EXPECT_EQ(Frame.TextLines.Lines.Count, 0);
  EXPECT_EQ(Frame.tlist->count(), strokes);
  Frame.CommitStrokeText();
  EXPECT_EQ(Now.Path.Lines.Count, strokes);
}

TEST_F(StrokeText, CancelDropsThePreviewAndReleasesTheButton) {
  Frame.VectorTextBuild->click();
  MText text = Text("A", 30, 30);
  Frame.PreviewStrokeText(text);
  ASSERT_GT(Frame.TextLines.Lines.Count, 0);
  // The text at (30, 30) with height 10 draws red pixels near (35, 35).
  EXPECT_GT(CountNear(35, 35, 8, clRed), 0);
  // Cancel drops the preview, hides the dialog and releases the build button.
  StrokText.BitBtn2Click();
  EXPECT_EQ(Frame.TextLines.Lines.Count, 0);
  EXPECT_FALSE(Frame.VectorTextBuild->isChecked());
  EXPECT_FALSE(StrokText.isVisible());
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  EXPECT_EQ(CountNear(35, 35, 8, clRed), 0);
}

// A text the font cannot write, or no font, leaves no preview that a commit would take.
TEST_F(StrokeText, NothingStaleIsLeftForACommit) {
  MText text = Text("A", 0, 0);
  Frame.PreviewStrokeText(text);
  ASSERT_GT(Frame.TextLines.Lines.Count, 0);
  MText kanji = Text("\x8a\xbf", 0, 0);  // a two-byte character the shipped font lacks
  // A failed load also clears the earlier preview.
  EXPECT_FALSE(Frame.LoadStrokeText(kanji));
  EXPECT_EQ(Frame.TextLines.Lines.Count, 0);
  Frame.PreviewStrokeText(text);
  LoseTheFont();
  // With the font gone, this preview fails with the message and leaves nothing behind.
  Frame.PreviewStrokeText(text);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kNoFont});
  // There is nothing for the commit to take.
  Frame.CommitStrokeText();
  EXPECT_EQ(Now.Path.Lines.Count, 0);
}

TEST_F(StrokeText, TheDialogsClickPositionIsTheTextsPosition) {
  Frame.VectorTextBuild->click();
  StrokText.LabeledEdit1->setText(QStringLiteral("A"));
  ClickAt(30, 20);
  // The click's drawing position becomes the text's position.
  EXPECT_EQ(StrokText.Record.x, 30);
  EXPECT_EQ(StrokText.Record.y, 20);
  ASSERT_GT(Frame.TextLines.Lines.Count, 1);
  // The strokes start within 10 of the clicked x.
  EXPECT_NEAR(Frame.TextLines.Lines.Data[1].Start.x, 30, 10);
}

// Text entities under a click.

class TextEntities : public StrokeText {
 protected:
  TextEntities() {
    // A at (0, 0) spans 0 to 10, AB at (2, 2) spans 2 to 22, and C lies apart at (100, 100).
    Cal.Texts.Add(Text("A", 0, 0));
    Cal.Texts.Add(Text("AB", 2, 2));
    Cal.Texts.Add(Text("C", 100, 100));
    // The text-engraving tool is put down for every test.
    Frame.TextToVectorTextBuild->click();
  }
  // The stroke segments of a text written alone.
  int StrokesOf(MText text, int spacing) {
    // Length carries the spacing for LoadStrokeText; the count is taken, then the preview is
    // emptied again.
    text.Length = spacing;
    EXPECT_TRUE(Frame.LoadStrokeText(text));
    const int count = Frame.TextLines.Lines.Count;
    Frame.TextLines.Lines.Clear();
    return count;
  }
};

TEST_F(TextEntities, EveryTextUnderTheClickIsEngravedInTheirOrder) {
  // (3, 3) lies in both the A box and the AB box, so both are engraved, A first.
  ClickAt(3, 3);
  const int a = StrokesOf(Cal.Texts.Data[0], 1);
  const int ab = StrokesOf(Cal.Texts.Data[1], 1);
  ASSERT_EQ(Now.Path.Lines.Count, a + ab);
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  // Each text starts with a rapid move from the path's start point.
  EXPECT_TRUE(SamePoint(Now.Path.Lines.Data[a].Start, Now.StarPoint));
  // The text entities stay in the drawing and no preview is left.
  EXPECT_EQ(Cal.Texts.Count, 3);
  EXPECT_EQ(Frame.TextLines.Lines.Count, 0);
  EXPECT_EQ(Frame.tlist->count(), a + ab);
}

TEST_F(TextEntities, AClickOutsideEveryTextOrWithoutTheFontAddsNothing) {
  ClickAt(60, 60);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  LoseTheFont();
  ClickAt(1, 1);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kNoFont});
}

// Readers leave a text's length at 1; the text is hit wherever it is drawn.
TEST_F(TextEntities, TheBoxOfATextIsAsLongAsItIsDrawn) {
  MText text = Text("ABCDE", 0, 50);
  // Length 1, as readers leave it; x = 20 still hits, as five characters are drawn.
  text.Length = 1;
  Cal.Texts.Add(text);
  ClickAt(20, 54);
  EXPECT_GT(Now.Path.Lines.Count, 0);
}

TEST_F(TextEntities, TheSpacingIsAWholeNumberOfTheField) {
  Frame.TextWidthEdit->setText(QStringLiteral("8"));
  // Mono spacing of 8, a whole number: the strokes equal those of C written with Flag 1 and
  // spacing 8.
  Frame.CKTextMono->setChecked(true);
  ClickAt(101, 101);
  MText c = Cal.Texts.Data[2];
  c.Flag = 1;
  EXPECT_EQ(Now.Path.Lines.Count, StrokesOf(c, 8));
  const int count = Now.Path.Lines.Count;
  // 1.5 is not a whole number, so nothing is added and one message is shown.
  Frame.TextWidthEdit->setText(QStringLiteral("1.5"));
  ClickAt(101, 101);
  EXPECT_EQ(Now.Path.Lines.Count, count);
  EXPECT_EQ(Host.Messages.size(), 1u);
}

}  // namespace
