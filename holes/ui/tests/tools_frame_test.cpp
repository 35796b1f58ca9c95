// The tool-list tab driven through its handlers.
#include "holes_ui/tools_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <iterator>

#include "holes/list_files.h"
#include "holes_ui/macro_call_form.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/scripted_dialog_host.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/string_grid.h"
#include "settings/setting.h"
#include "test_support/settings_sandbox.h"
#include "test_support_ui/dialog_user.h"
#include "test_support_ui/event_wait.h"

namespace {

// Gives a machining whose Drilling has the given name and one step per (T, name) pair, kept in the
// order given; every other step field keeps its default.
THOLE Machining(const std::string& name, std::initializer_list<std::pair<int, const char*>> tools) {
  THOLE hole;
  hole.Drilling.Name = name;
  for (const auto& [t, toolName] : tools) {
    TTOOLAT step;
    step.T = t;
    step.Name = toolName;
    hole.Drilling.Steps.Add(step);
  }
  return hole;
}

// Members are built in declaration order, so the settings sandbox and the scripted host exist
// before Frame, and Frame is destroyed first; the tests read the messages, file dialogs and modal
// forms from Scripted.
class ToolsFrame : public testing::Test {
 protected:
  // Both list paths point into the sandbox folder, so a file made by Write is what the frame
  // reads; the macro form is the fixture's own, and the tests check its modal runs through
  // Scripted.
  ToolsFrame() : Host(Scripted) {
    SysSetting.MacroListFilePath = Path("macrolist.txt");
    SysSetting.FixedCycleListFilePath = Path("cycles.txt");
    Frame.MacroCallForm = &MacroCall;
  }

  std::string Path(const std::string& name) const { return Settings.File(name); }
  void Write(const std::string& name, const std::string& text) const {
    // Binary mode writes the text byte for byte, and the temporary stream is closed at the end of
    // the statement, so the file is complete before the next line runs.
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  // The job holds the machinings, shown and the first selected.
  void Start(std::initializer_list<THOLE> holes) {
    // The machinings are added before InitFromData, so the frame finds them when it binds to Work;
    // with none added, the frame may load the default tool list instead.
    for (const THOLE& hole : holes) {
      Work.Holes.Items.Add(hole);
    }
    Frame.InitFromData(&Work);
    Frame.RefreshAll();
  }
  void Select(int index) {
    // Sets the index and then runs the click handler, as a user's click does both.
    Frame.ListBox1->SetItemIndex(index);
    Frame.ListBox1Click();
  }
  // The user ticks or clears an entry.
  void Tick(int index, bool checked) {
    // Only the item's check state changes; the tests then read Checked in Work, so the frame
    // itself reacts to the change.
    Frame.ListBox1->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  const MARRY<TTOOLAT>& Steps(int index) const {
    // A reference into Work, so it shows only what the frame has committed from the grid.
    return Work.Holes.Items.Data[index].Drilling.Steps;
  }
  QString Cell(int col, int row) const { return Frame.StringGrid1->Cells(col, row); }

  SettingsSandbox Settings;
  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  WORK Work;
  TMacroCallForm MacroCall;
  TToolsFrame Frame;
};

// The sandbox holds no default tool list, so the list stays empty and the grid has a header row
// plus one placeholder row: RowCount is 2.
TEST_F(ToolsFrame, StartWithoutDefaultToolList) {
  Frame.InitFromData(&Work);
  EXPECT_EQ(Frame.ListBox1->Count(), 0);
  EXPECT_EQ(Frame.StringGrid1->RowCount(), 2);
  EXPECT_EQ(Cell(4, 1), QStringLiteral("工具がありません"));
  EXPECT_EQ(Cell(2, 1), QStringLiteral("↑作成から"));
  EXPECT_EQ(Cell(4, 0), QStringLiteral("加工ｺｰﾄﾞG"));
  EXPECT_EQ(Cell(11, 0), QStringLiteral("直径"));
  EXPECT_EQ(Frame.Edit1->text(), QStringLiteral("good Hole"));
  EXPECT_EQ(Frame.Edit2->text(), QStringLiteral("Insert whole"));
}

TEST_F(ToolsFrame, HeadersShowWholeAndDesignedWidthsStayTheLeast) {
  Frame.InitFromData(&Work);
  // The designed widths by column; column 0 is not checked, since the loop starts at 1.
  const int designed[] = {20, 100, 37, 38, 203, 46, 45, 43, 42, 40, 20, 31};
  for (int col = 1; col < 12; ++col) {
    const QString header = Cell(col, 0);
    EXPECT_GE(Frame.StringGrid1->columnWidth(col),
              Frame.StringGrid1->fontMetrics().horizontalAdvance(header))
        << header.toStdString();
    EXPECT_GE(Frame.StringGrid1->columnWidth(col), designed[col]) << header.toStdString();
  }
  // Column 4 stays at exactly its designed width, so its header fits within 203.
  EXPECT_EQ(Frame.StringGrid1->columnWidth(4), 203);
}

// default.tools lies in the same sandbox folder as the macro list, and Start({}) with an empty job
// loads it; the first machining is selected and its step fills the grid.
TEST_F(ToolsFrame, DefaultToolListBesideTheMacroListIsLoadedAtStart) {
  THOLES saved;
  saved.Items.Add(Machining("FIRST", {{3, "Drill"}}));
  saved.Items.Add(Machining("SECOND", {}));
  ASSERT_TRUE(SaveToolsList(saved, Path("default.tools")));

  Start({});
  ASSERT_EQ(Frame.ListBox1->Count(), 2);
  EXPECT_EQ(Frame.ListBox1->ItemText(1), QStringLiteral("SECOND"));
  EXPECT_EQ(Work.Holes.FileName, Path("default.tools"));
  EXPECT_EQ(Frame.Label3->text(), QString::fromStdString(Path("default.tools")));
  EXPECT_EQ(Frame.ListBox1->ItemIndex(), 0);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("Drill"));
  EXPECT_EQ(Frame.StatusBar1->PanelText(1), QStringLiteral("加工名数2"));
}

TEST_F(ToolsFrame, NewMachiningsAndStepsShowInTheGrid) {
  Start({});
  // With no machining, adding a step shows one message and adds nothing; ToolButton4 then adds a
  // machining, and two clicks of ToolButton14 add two steps, giving a header row plus two rows.
  Frame.ToolButton14Click();
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("穴が選択されていません"));

  Frame.ToolButton4Click();
  Frame.ToolButton14Click();
  Frame.ToolButton14Click();
  ASSERT_EQ(Work.Holes.Items.Count, 1);
  ASSERT_EQ(Steps(0).Count, 2);
  EXPECT_EQ(Frame.StringGrid1->RowCount(), 3);
  const char* row[] = {"1", "Tool", "1", "1000", "G81Z?R?F?M8", "0", "1", "40", "2", "0", "1", "0"};
  for (int col = 0; col < 12; ++col) {
    // Row 2 - 1 is row 1, the first step; every column holds the default of a new step.
    EXPECT_EQ(Cell(col, 2 - 1), QString::fromUtf8(row[col])) << col;
  }
  EXPECT_EQ(Frame.Edit1->text(), QStringLiteral("100"));
  EXPECT_EQ(Frame.Edit2->text(), QStringLiteral("DRILLING"));
}

TEST_F(ToolsFrame, CommitReadsEveryColumn) {
  Start({Machining("A", {{1, "Tool"}})});
  // Column 0 is never written, because the loop starts at 1; the empty code cell becomes "non" in
  // the step and in the refilled grid.
  const char* row[] = {"",    "Drill 5", "7",   "1200", "",  "-12.5",
                       "2.5", "80",      "1.5", "300",  "4", "5.2"};
  for (int col = 1; col < 12; ++col) {
    Frame.StringGrid1->SetCell(col, 1, QString::fromUtf8(row[col]));
  }
  EXPECT_TRUE(Frame.StringGrid1Exit());
  const TTOOLAT& step = Steps(0).Data[0];
  EXPECT_EQ(step.Name, "Drill 5");
  EXPECT_EQ(step.T, 7);
  EXPECT_EQ(step.S, 1200);
  EXPECT_EQ(step.Code, "non");
  EXPECT_EQ(step.Z, -12.5);
  EXPECT_EQ(step.R, 2.5);
  EXPECT_EQ(step.F, 80.0);
  EXPECT_EQ(step.Q, 1.5);
  EXPECT_EQ(step.P, 300);
  EXPECT_EQ(step.D, 4);
  EXPECT_EQ(step.Diameter, 5.2);
  Frame.FillToolGrid();
  EXPECT_EQ(Cell(4, 1), QStringLiteral("non"));
}

// Rows before the failing one are stored; the failing row keeps its values.
TEST_F(ToolsFrame, CommitStopsAtACellThatDoesNotConvert) {
  Start({Machining("A", {{1, "One"}, {2, "Two"}})});
  // Row 1 converts fully and its T of 11 is stored; in row 2 the T column fails, so its name stays
  // "Two" although the name column comes before T, and the selection moves to the failing cell (2,
  // 2).
  Frame.StringGrid1->SetCell(2, 1, QStringLiteral("11"));
  Frame.StringGrid1->SetCell(1, 2, QStringLiteral("Changed"));
  Frame.StringGrid1->SetCell(2, 2, QStringLiteral("x"));
  EXPECT_FALSE(Frame.StringGrid1Exit());
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("2行目「T」の「x」は数ではありません"));
  EXPECT_EQ(Steps(0).Data[0].T, 11);
  EXPECT_EQ(Steps(0).Data[1].T, 2);
  EXPECT_EQ(Steps(0).Data[1].Name, "Two");
  EXPECT_EQ(Frame.StringGrid1->SelectionLeft(), 2);
  EXPECT_EQ(Frame.StringGrid1->SelectionTop(), 2);
}

// Text typed into a number cell, then a save over an existing file, with Qt's message boxes and
// file dialogs: one message names the cell's row and column, no file dialog opens and the file
// stays whole, the cell keeps the focus; closing the window afterwards says nothing more.
TEST_F(ToolsFrame, TextInANumberCellStopsASaveWithOneMessageNamingTheCell) {
  Start({Machining("A", {{2, "Drill"}})});
  Write("kept.tools", "old");
  // Qt's real dialogs replace the scripted ones within this test; DialogUser answers them and
  // records every message and file dialog.
  ScopedDialogHost real(QtDialogHost());
  DialogUser user;
  user.TypeFileName(QString::fromStdString(Path("kept.tools")));
  Frame.show();
  Frame.activateWindow();
  // Keys go to the focus widget, which takes them only once the window is active, so the test
  // waits for that first.
  ASSERT_TRUE(ProcessEventsUntil([this] { return Frame.isActiveWindow(); }));
  // Column 11 is the diameter column; "abc" is typed into the first step's cell.
  Frame.StringGrid1->SetSelection(11, 1);
  Frame.StringGrid1->setFocus();
  for (char key : std::string("abc")) {
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  // Both save buttons are tried in turn; each must show exactly one message, open no file dialog
  // and leave the old file as it was.
  for (QToolButton* save : {Frame.ToolListSaveButton, Frame.AnaListSaveButton}) {
    SCOPED_TRACE(save->toolTip().toStdString());
    user.Messages.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(user.Messages,
              QStringList{QStringLiteral("1行目「直径」の「abc」は数ではありません")});
    EXPECT_TRUE(user.FileDialogs.isEmpty());
    std::ifstream kept(Path("kept.tools"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
    // The commit failed, so the diameter keeps its default of 0 while the cell keeps the typed
    // text.
    EXPECT_EQ(Steps(0).Data[0].Diameter, 0);
    EXPECT_EQ(Cell(11, 1), QStringLiteral("abc"));
    EXPECT_EQ(Frame.StringGrid1->SelectionLeft(), 11);
    EXPECT_EQ(Frame.StringGrid1->SelectionTop(), 1);
    // The control that has the keyboard focus whenever the window is active.
    EXPECT_EQ(Frame.focusWidget(), Frame.StringGrid1);
  }
  // A click on the cell tells nothing again, and the number typed into it mends the row.
  user.Messages.clear();
  const QRect cell = Frame.StringGrid1->visualItemRect(Frame.StringGrid1->item(1, 11));
  // A click inside the grid raises no further message.
  QTest::mouseClick(Frame.StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();
  ASSERT_EQ(Frame.focusWidget(), Frame.StringGrid1);
  // The typed digit replaces the cell's text, so the commit stores 6 and says nothing.
  QTest::keyClick(Frame.StringGrid1, '6');
  EXPECT_TRUE(Frame.StringGrid1Exit());
  EXPECT_EQ(Steps(0).Data[0].Diameter, 6);
  EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();
  // Closing the window shows no further message, once the row is mended.
  Frame.close();
  EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();
}

// After a delete or a move the grid shows the machining that is then selected, so a commit
// never writes one machining's rows into another.
TEST_F(ToolsFrame, GridAlwaysShowsTheSelectedMachining) {
  Start({Machining("A", {{1, "AOne"}, {2, "ATwo"}}), Machining("B", {{5, "BOne"}}),
         Machining("C", {})});
  // ToolButton5 deletes the selected machining A; B moves to index 0, becomes the selection and
  // fills the grid with its single step.
  Frame.ToolButton5Click();
  ASSERT_EQ(Work.Holes.Items.Count, 2);
  EXPECT_EQ(Frame.ListBox1->ItemIndex(), 0);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("BOne"));
  EXPECT_EQ(Frame.StringGrid1->RowCount(), 2);
  // The commit writes B's one row back into B, not into A's two steps, which are gone.
  EXPECT_TRUE(Frame.StringGrid1Exit());
  ASSERT_EQ(Steps(0).Count, 1);
  EXPECT_EQ(Steps(0).Data[0].Name, "BOne");
  EXPECT_EQ(Steps(0).Data[0].T, 5);

  // Moving B down to index 1 keeps it selected, and the grid still shows it; moving it up again
  // works the same way.
  Frame.AnaListDownClick();
  EXPECT_EQ(Work.Holes.Items.Data[1].Drilling.Name, "B");
  EXPECT_EQ(Frame.ListBox1->ItemIndex(), 1);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("BOne"));
  Frame.AnaListUpButtonClick();
  EXPECT_EQ(Frame.ListBox1->ItemIndex(), 0);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("BOne"));
  // B is now at the top, so a further move up leaves it at index 0.
  Frame.AnaListUpButtonClick();
  EXPECT_EQ(Work.Holes.Items.Data[0].Drilling.Name, "B");
}

// A machining without steps shows a placeholder row that is never written into a step.
TEST_F(ToolsFrame, PlaceholderRowIsNeverAStep) {
  Start({Machining("A", {})});
  // Text typed into the placeholder row is dropped by the commit, which still succeeds.
  Frame.StringGrid1->SetCell(1, 1, QStringLiteral("Typed"));
  Frame.StringGrid1->SetCell(4, 1, QStringLiteral("G81"));
  Frame.StringGrid1->SetSelection(4, 1);
  EXPECT_TRUE(Frame.StringGrid1Exit());
  // With an empty macro list, the double click on the code cell opens no form; deleting and moving
  // a step on the placeholder row change nothing either.
  Write("macrolist.txt", "");
  Frame.StringGrid1DblClick();
  Frame.ToolButton15Click();
  Frame.ToolListUpButtonClick();
  Frame.ToolListDownButtonClick();
  EXPECT_EQ(Steps(0).Count, 0);
  EXPECT_TRUE(Scripted.ModalForms.empty());
}

TEST_F(ToolsFrame, StepCommandsActOnTheSelectedRow) {
  Start({Machining("A", {{1, "One"}, {2, "Two"}, {3, "Three"}})});
  // Row 1 is the first step, so moving it up does nothing; moving it down swaps it with "Two", and
  // the selection follows to row 2.
  Frame.StringGrid1->SetSelection(1, 1);
  Frame.ToolListUpButtonClick();
  EXPECT_EQ(Steps(0).Data[0].Name, "One");
  Frame.ToolListDownButtonClick();
  EXPECT_EQ(Steps(0).Data[1].Name, "One");
  EXPECT_EQ(Frame.StringGrid1->SelectionTop(), 2);
  // Row 3 is the last step, so moving it down does nothing.
  Frame.StringGrid1->SetSelection(1, 3);
  Frame.ToolListDownButtonClick();
  EXPECT_EQ(Steps(0).Data[2].Name, "Three");
  // ToolButton15 deletes the step on the selected row, "Three", leaving Two and One.
  Frame.ToolButton15Click();
  ASSERT_EQ(Steps(0).Count, 2);
  EXPECT_EQ(Steps(0).Data[1].Name, "One");
  EXPECT_EQ(Frame.StringGrid1->RowCount(), 3);
}

// Check marks live in Checked and come back with every refill of the list.
TEST_F(ToolsFrame, CheckMarksSurviveEveryRefill) {
  Start({Machining("A", {{5, "Drill"}, {12, "Drill"}}), Machining("B", {{123, "Drill"}})});
  // Ticking sets Checked in Work, and ListBox2 lists the tools of the checked machinings: A's T5
  // and T12 give 2 entries.
  Tick(0, true);
  EXPECT_TRUE(Work.Holes.Items.Data[0].Checked);
  EXPECT_EQ(Frame.ListBox2->count(), 2);
  Tick(1, true);
  // Adding B's T123 gives 3 entries, sorted as text, so T12 and T123 come before T5.
  ASSERT_EQ(Frame.ListBox2->count(), 3);
  EXPECT_EQ(Frame.ListBox2->item(0)->text(), QStringLiteral("T12   Drill"));
  EXPECT_EQ(Frame.ListBox2->item(1)->text(), QStringLiteral("T123 Drill"));
  EXPECT_EQ(Frame.ListBox2->item(2)->text(), QStringLiteral("T5    Drill"));
  EXPECT_EQ(Frame.StatusBar1->PanelText(2), QStringLiteral("選択数2"));
  EXPECT_EQ(Frame.StatusBar1->PanelText(3), QStringLiteral("使用工具数3"));
  Tick(1, false);

  // Five new machinings force five refills of the list, and the marks stay where they were.
  for (int i = 0; i < 5; ++i) {
    Frame.ToolButton4Click();
  }
  EXPECT_TRUE(Frame.ListBox1->Checked(0));
  EXPECT_FALSE(Frame.ListBox1->Checked(1));
  // Moving A down carries its mark to index 1, both in the list and in Work; EnterPage refills the
  // list, and the mark is still there.
  Frame.AnaListDownClick();
  EXPECT_FALSE(Frame.ListBox1->Checked(0));
  EXPECT_TRUE(Frame.ListBox1->Checked(1));
  EXPECT_TRUE(Work.Holes.Items.Data[1].Checked);
  Frame.EnterPage();
  EXPECT_TRUE(Frame.ListBox1->Checked(1));
}

TEST_F(ToolsFrame, CheckToolListReportsConflictsOfCheckedMachinings) {
  // A and B both use T3 under different names, which is a conflict; C also uses T3 but is never
  // ticked, so it plays no part.
  Start({Machining("A", {{3, "Drill"}, {4, "MENTORI6"}}), Machining("B", {{3, "Reamer"}}),
         Machining("C", {{3, "Tap"}})});
  Tick(0, true);
  Tick(1, true);
  EXPECT_FALSE(Frame.CheckToolList());
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(
      Scripted.Messages[0].Text,
      QStringLiteral("工具リストに矛盾があります。\n\nA\tT3 , Drillと\nB\tT3 , Reamerが矛盾\n\n"));
  EXPECT_EQ(Scripted.Messages[0].Type, mtError);
  EXPECT_TRUE(Scripted.Messages[0].Buttons.Contains(mbYes));
  EXPECT_FALSE(Scripted.Messages[0].Buttons.Contains(mbOK));
  // The check sets these Merge values even though it fails.
  EXPECT_EQ(Steps(0).Data[1].Merge, 2);
  EXPECT_EQ(Steps(0).Data[0].Merge, 0);

  // With B unticked, the check passes silently, and it leaves B's Checked false.
  Tick(1, false);
  Scripted.Messages.clear();
  EXPECT_TRUE(Frame.CheckToolList());
  EXPECT_TRUE(Scripted.Messages.empty());
  EXPECT_FALSE(Work.Holes.Items.Data[1].Checked);
}

TEST_F(ToolsFrame, EditsStoreNameAndCallNumber) {
  Start({Machining("A", {})});
  Frame.Edit1->setText(QStringLiteral("250"));
  // Leaving Edit1 stores the call number; leaving Edit2 stores the name as the bytes shown, and
  // the list shows the typed text again.
  Frame.Edit1Exit();
  Frame.Edit2->setText(QStringLiteral("穴"));
  Frame.Edit2Exit();
  EXPECT_EQ(Work.Holes.Items.Data[0].Drilling.CallNo, 250);
  EXPECT_EQ(Work.Holes.Items.Data[0].Drilling.Name, "\x8c\x8a");
  EXPECT_EQ(Frame.ListBox1->ItemText(0), QStringLiteral("穴"));

  // "-" is rejected with a message and an empty edit is ignored silently; both leave the call
  // number at 250, so only one message is shown.
  Frame.Edit1->setText(QStringLiteral("-"));
  Frame.Edit1Exit();
  Frame.Edit1->clear();
  Frame.Edit1Exit();
  EXPECT_EQ(Work.Holes.Items.Data[0].Drilling.CallNo, 250);
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("'-' is not a valid integer value."));
}

TEST_F(ToolsFrame, ToolListSaveAndLoad) {
  Start({Machining("A", {{2, "Drill"}}), Machining("B", {})});
  // The cell is edited without a commit; the loaded file holds "Center", so the save commits the
  // grid first.
  Frame.StringGrid1->SetCell(1, 1, QStringLiteral("Center"));
  Scripted.AnswerFile(QString::fromStdString(Path("list.tools")));
  Frame.ToolListSaveButtonClick();
  ASSERT_EQ(Scripted.FileDialogs.size(), 1u);
  EXPECT_EQ(Scripted.FileDialogs[0].Title, QStringLiteral("工具リストの保存"));
  EXPECT_EQ(Scripted.FileDialogs[0].Filter,
            QStringLiteral("工具リスト|*.tools|すべてのファイル|*.*"));
  EXPECT_EQ(Scripted.FileDialogs[0].DefaultExt, QStringLiteral("tools"));

  WORK other;
  // A second frame over a fresh job loads the file, replacing that job's machinings and showing
  // the file's path.
  TToolsFrame second;
  second.InitFromData(&other);
  Scripted.AnswerFile(QString::fromStdString(Path("list.tools")));
  second.ToolListLoadButtonClick();
  ASSERT_EQ(other.Holes.Items.Count, 2);
  EXPECT_EQ(other.Holes.Items.Data[0].Drilling.Steps.Data[0].Name, "Center");
  EXPECT_EQ(second.Label3->text(), QString::fromStdString(Path("list.tools")));
  EXPECT_EQ(second.ListBox1->ItemText(1), QStringLiteral("B"));
}

// Qt's own dialog, as a user types into it: saving takes a new name, loading only a file that
// exists.
TEST_F(ToolsFrame, RealDialogSavesToNewFilesAndLoadsOnlyWhatExists) {
  Start({Machining("A", {{2, "Drill"}})});
  ScopedDialogHost real(QtDialogHost());
  DialogUser user;
  // Names are typed without extensions: the tool list gets ".tools" and the machining file
  // ".anas".
  user.TypeFileName(QString::fromStdString(Path("mill")));
  Frame.ToolListSaveButtonClick();
  user.TypeFileName(QString::fromStdString(Path("drill")));
  Frame.AnaListSaveButtonClick();
  EXPECT_EQ(Frame.Label3->text(), QString::fromStdString(Path("mill.tools")));
  THOLE saved;
  EXPECT_TRUE(LoadDrillingFile(saved, Path("drill.anas")));
  EXPECT_EQ(saved.Drilling.Name, "A");

  WORK other;
  TToolsFrame second;
  second.InitFromData(&other);
  user.TypeFileName(QString::fromStdString(Path("mill.tools")));
  second.ToolListLoadButtonClick();
  ASSERT_EQ(other.Holes.Items.Count, 1);
  EXPECT_EQ(other.Holes.Items.Data[0].Drilling.Steps.Data[0].Name, "Drill");
  EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();

  // Loading a missing file through either button shows one "File not found" message and leaves the
  // job and its file name as they were.
  for (auto load : {&TToolsFrame::ToolListLoadButtonClick, &TToolsFrame::AnaListLoadButtonClick}) {
    user.Messages.clear();
    user.TypeFileName(QString::fromStdString(Path("missing.tools")));
    (second.*load)();
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_TRUE(user.Messages[0].contains(QStringLiteral("File not found")));
    EXPECT_EQ(other.Holes.Items.Count, 1);
    EXPECT_EQ(other.Holes.FileName, Path("mill.tools"));
  }
  // Five file dialogs in order: two saves, the successful load, and the two failed loads.
  EXPECT_EQ(
      user.FileDialogs,
      (QStringList{QStringLiteral("工具リストの保存"), QStringLiteral("穴加工リストの保存"),
                   QStringLiteral("工具リストの読み込み"), QStringLiteral("工具リストの読み込み"),
                   QStringLiteral("穴加工リストの読み込み")}));
}

// A file of the wrong kind fails with the failure box and changes nothing.
TEST_F(ToolsFrame, LoadingAFileOfTheWrongKindChangesNothing) {
  Start({Machining("A", {{2, "Drill"}})});
  Work.Holes.FileName = "kept.tools";
  // A text that is neither a tool list nor a machining file; each loader must fail with one box
  // and keep the job, its file name and the list.
  Write("wrong.txt", "ACADFILE\r\nx\r\n0\r\n");
  for (const auto& load :
       {&TToolsFrame::ToolListLoadButtonClick, &TToolsFrame::AnaListLoadButtonClick}) {
    Scripted.Messages.clear();
    Scripted.AnswerFile(QString::fromStdString(Path("wrong.txt")));
    (Frame.*load)();
    ASSERT_EQ(Scripted.Messages.size(), 1u);
    EXPECT_EQ(Scripted.Messages[0].Text, QStringLiteral("失敗しました"));
    EXPECT_EQ(Scripted.Messages[0].Caption, QStringLiteral("error"));
    EXPECT_EQ(Work.Holes.Items.Count, 1);
    EXPECT_EQ(Work.Holes.FileName, "kept.tools");
    EXPECT_EQ(Frame.ListBox1->Count(), 1);
  }
}

TEST_F(ToolsFrame, MachiningFileSaveAndLoadAppends) {
  Start({Machining("A", {{2, "Drill"}})});
  Scripted.AnswerFile(QString::fromStdString(Path("a.anas")));
  Frame.AnaListSaveButtonClick();
  // The save dialog offers the selected machining's name as the file name.
  EXPECT_EQ(Scripted.FileDialogs.back().FileName, QStringLiteral("A"));
  Scripted.AnswerFile(QString::fromStdString(Path("a.anas")));
  // Loading a machining file appends it to the job instead of replacing the job, giving 2
  // machinings.
  Frame.AnaListLoadButtonClick();
  ASSERT_EQ(Work.Holes.Items.Count, 2);
  EXPECT_EQ(Steps(1).Data[0].Name, "Drill");
  EXPECT_EQ(Frame.ListBox1->Count(), 2);
}

TEST_F(ToolsFrame, MacroCallFillsTheCycleCell) {
  // The macro list names m.txt, and m.txt holds one macro line whose call text is G65P9001X?Y?.
  Write("macrolist.txt", "m.txt\n");
  Write("m.txt", "Circle x pic.png 9001 G65P9001X?Y? 0\n");
  Start({Machining("A", {{2, "Drill"}})});
  Frame.StringGrid1->SetSelection(4, 1);
  // The double click on the code cell opens the macro form modally twice: Cancel leaves the code
  // unchanged, and OK writes the macro's call into the step and the cell.
  for (int result : {mrCancel, mrOk}) {
    Scripted.AnswerModal([result](QDialog&) { return result; });
    Frame.StringGrid1DblClick();
  }
  EXPECT_EQ(Steps(0).Data[0].Code, "G65P9001X?Y?");
  EXPECT_EQ(Cell(4, 1), QStringLiteral("G65P9001X?Y?"));
  EXPECT_EQ(Scripted.ModalForms.size(), 2u);
}

TEST_F(ToolsFrame, FixedCyclePickFillsTheCycleCell) {
  Start({Machining("A", {{2, "Drill"}})});
  std::string offered;
  // Replaces the cycle picker: the stub records the line it is offered, then returns a G83 line.
  Frame.PickFixedCycle = [&](const QPoint&, const std::string& path, std::string& line) {
    EXPECT_EQ(path, Path("cycles.txt"));
    offered = line;
    line = "G83Z?R?Q?F?";
    return true;
  };
  Frame.StringGrid1->SetSelection(4, 1);
  // While cycles.txt is missing, the press changes nothing, even though the stub would accept.
  Frame.StringGrid1MouseDown(true);
  EXPECT_EQ(Steps(0).Data[0].Code, "G81Z?R?F?M8");

  Write("cycles.txt", "G83Z?R?Q?F?\n");
  // With false the press changes nothing; with true the stub is offered the current code and its
  // returned line is stored.
  Frame.StringGrid1MouseDown(false);
  EXPECT_EQ(Steps(0).Data[0].Code, "G81Z?R?F?M8");
  Frame.StringGrid1MouseDown(true);
  EXPECT_EQ(offered, "G81Z?R?F?M8");
  EXPECT_EQ(Steps(0).Data[0].Code, "G83Z?R?Q?F?");
}

}  // namespace
