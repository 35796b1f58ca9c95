// The path output settings dialog driven through its handlers with a scripted dialog host.
#include "path_ui/post_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <string>

#include "platform/registry.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"
#include "settings/setting_registry.h"
#include "test_support/file_bytes.h"
#include "test_support/settings_sandbox.h"
#include "test_support_ui/dialog_user.h"

namespace {

// "(テスト)" in CP932.
const char kKatakanaProgram[] = "O1(\x83\x65\x83\x58\x83\x67)";

class PostForm : public testing::Test {
 protected:
  // PlotPost is declared before Form, which is built from it; file is set only after both exist.
  PostForm() : Host(Scripted), Form(PlotPost) { PlotPost.file = "/work/drawing.ncd"; }

  // Opens a fresh handle on the key that the dialog stores in, to read or seed its "post" section.
  static TRegIniFile Key() { return TRegIniFile(ZunbelKey); }

  // Runs the dialog modally: shown, then the action, then OK unless the action closed it.
  int RunModal(const std::function<void()>& edit, bool ok = true) {
    // Runs when ShowModal shows the form. OK goes through BitBtn1Click and Cancel through a button
    // click. An OK that is refused leaves the dialog unaccepted, so the answer is mrCancel.
    Scripted.AnswerModal([&](QDialog&) {
      Form.FormShow();
      edit();
      if (ok) {
        Form.BitBtn1Click();
      } else {
        Form.BitBtn2->click();
      }
      return Form.result() == QDialog::Accepted ? mrOk : mrCancel;
    });
    // Clears any result left from a previous run so that an earlier Accepted does not count.
    Form.setResult(0);
    return ShowModal(Form);
  }

  SettingsSandbox Sandbox;
  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  PostData PlotPost;
  TPostForm Form;
};

// With nothing stored, the first load takes each value from the text or state of its control,
// binds the record and shows nothing; file stays as the fixture set it.
TEST_F(PostForm, FirstRunTakesTheControlTexts) {
  EXPECT_EQ(Form.Post, nullptr);
  ASSERT_TRUE(Form.LoadSettings());
  EXPECT_EQ(Form.Post, &PlotPost);
  EXPECT_EQ(PlotPost.ProgNO, "L50(PLOTOUT-BY-VEXTRAL)");
  EXPECT_EQ(PlotPost.PStart, "G90G80G40G00");
  EXPECT_EQ(PlotPost.PEnd, "G91G28Y0Z0M5;M30");
  EXPECT_EQ(PlotPost.CStart, "G90G54X0Y0;G43Z100.0H10M1;S1000M3;M50;F100");
  EXPECT_EQ(PlotPost.CEnd, "G0Z100.0M9");
  EXPECT_EQ(PlotPost.FStart, "(PLOTOUT-BY-VEXTRAL)");
  EXPECT_EQ(PlotPost.FEnd, "");
  EXPECT_EQ(PlotPost.SubCall, "G22H");
  EXPECT_EQ(PlotPost.SubNomCode, "N");
  EXPECT_EQ(PlotPost.SubRet, "G23");
  EXPECT_EQ(PlotPost.Initz, 100.0);
  EXPECT_EQ(PlotPost.Rapz, 10.0);
  EXPECT_FALSE(PlotPost.FEnable || PlotPost.PEnable || PlotPost.CEnable || PlotPost.PatEnable);
  EXPECT_FALSE(PlotPost.UseMacro);
  EXPECT_TRUE(PlotPost.Par);
  EXPECT_TRUE(PlotPost.Sub);
  EXPECT_EQ(PlotPost.loop, 0);
  EXPECT_EQ(PlotPost.r, 0);
  EXPECT_EQ(PlotPost.zmove, 0);
  EXPECT_EQ(PlotPost.rzmove, 0);
  EXPECT_EQ(PlotPost.pitch, 0.2);
  EXPECT_EQ(PlotPost.file, "/work/drawing.ncd");
  EXPECT_TRUE(Scripted.Messages.empty());
  EXPECT_FALSE(Form.isVisible());
}

// Stored values win over the controls. The stored ProgNO bytes reach the edit converted from
// CP932, a stored UseMacro of 3 counts as true, and a stored pitch of 5 is ignored. Rapz, not
// stored, comes from its control.
TEST_F(PostForm, LoadSettingsTakesValuesOtherDialogsStored) {
  TRegIniFile key = Key();
  ASSERT_TRUE(key.WriteString("post", "ProgNO", kKatakanaProgram));
  ASSERT_TRUE(key.WriteString("post", "PStart", "G90G80G40G00;T?"));
  ASSERT_TRUE(key.WriteFloat("post", "Initz", 50.5));
  ASSERT_TRUE(key.WriteInteger("post", "UseMacro", 3));
  ASSERT_TRUE(key.WriteFloat("post", "pitch", 5));
  ASSERT_TRUE(Form.LoadSettings());
  EXPECT_EQ(PlotPost.ProgNO, kKatakanaProgram);
  EXPECT_EQ(Form.ProgNo->text(), QStringLiteral("O1(テスト)"));
  EXPECT_EQ(PlotPost.PStart, "G90G80G40G00;T?");
  EXPECT_EQ(PlotPost.Initz, 50.5);
  EXPECT_EQ(Form.InitZ->text(), "50.5");
  EXPECT_TRUE(PlotPost.UseMacro);
  EXPECT_EQ(PlotPost.pitch, 0.2);
  EXPECT_EQ(PlotPost.Rapz, 10.0);
}

// Stored floats show without trailing zeros: 100 as "100", the pitch as "0.2".
TEST_F(PostForm, StoredFloatsShowInGeneralForm) {
  ASSERT_TRUE(Key().WriteFloat("post", "Initz", 100));
  ASSERT_TRUE(Form.FormShow());
  EXPECT_EQ(Form.InitZ->text(), "100");
  EXPECT_EQ(Form.SplinePit->text(), "0.2");
}

// A stored zmove of 7 is read as 3, a stored loop of -1 stays -1 and leaves the group without a
// selection, and a stored r of 1 is kept.
TEST_F(PostForm, RadioIndexesPastTheLastOrNegative) {
  TRegIniFile key = Key();
  ASSERT_TRUE(key.WriteInteger("post", "zmove", 7));
  ASSERT_TRUE(key.WriteInteger("post", "loop", -1));
  ASSERT_TRUE(key.WriteInteger("post", "r", 1));
  ASSERT_TRUE(Form.LoadSettings());
  EXPECT_EQ(PlotPost.zmove, 3);
  EXPECT_EQ(PlotPost.loop, -1);
  EXPECT_EQ(Form.RBLoop->ItemIndex(), -1);
  EXPECT_EQ(PlotPost.r, 1);
}

// FormShow fills the controls from the store and binds the record, but the record's fields keep
// their defaults; the file edit shows the record's file.
TEST_F(PostForm, FormShowBindsButDoesNotChangeTheRecord) {
  ASSERT_TRUE(Key().WriteString("post", "ProgNO", "O7"));
  ASSERT_TRUE(Form.FormShow());
  EXPECT_EQ(Form.Post, &PlotPost);
  EXPECT_EQ(Form.ProgNo->text(), "O7");
  EXPECT_EQ(Form.FileName->text(), "/work/drawing.ncd");
  EXPECT_EQ(PlotPost.ProgNO, PostData().ProgNO);
}

// OK stores every control and copies it into the record. file and pitch never reach the store, as
// the checks below show.
TEST_F(PostForm, OkStoresTheControlsAndCopiesThemIntoTheRecord) {
  int result = RunModal([&] {
    Form.ProgNo->setText(QStringLiteral("O1(テスト)"));
    Form.CHeadEdit->setText("G54;T?M6;");
    Form.InitZ->setText("75.25");
    Form.RapZ->setText("-3");
    Form.CBPatan->setChecked(true);
    Form.CBPar->setChecked(false);
    Form.RBZMove->SetItemIndex(3);
    Form.RBLoop->SetItemIndex(1);
    Form.FileName->setText("/work/other.plt");
  });
  EXPECT_EQ(result, mrOk);
  ASSERT_EQ(Scripted.ModalForms.size(), 1u);
  EXPECT_EQ(PlotPost.ProgNO, kKatakanaProgram);
  EXPECT_EQ(PlotPost.CStart, "G54;T?M6;");
  EXPECT_EQ(PlotPost.Initz, 75.25);
  EXPECT_EQ(PlotPost.Rapz, -3.0);
  EXPECT_TRUE(PlotPost.PatEnable);
  EXPECT_FALSE(PlotPost.Par);
  EXPECT_EQ(PlotPost.zmove, 3);
  EXPECT_EQ(PlotPost.loop, 1);
  EXPECT_EQ(PlotPost.file, "/work/other.plt");

  TRegIniFile key = Key();
  EXPECT_EQ(key.ReadString("post", "ProgNO", ""), kKatakanaProgram);
  EXPECT_EQ(key.ReadString("post", "CStart", ""), "G54;T?M6;");
  EXPECT_EQ(key.ReadFloat("post", "Initz", 0), 75.25);
  EXPECT_EQ(key.ReadInteger("post", "PatEnable", -1), 1);
  EXPECT_EQ(key.ReadInteger("post", "Par", -1), 0);
  EXPECT_EQ(key.ReadInteger("post", "zmove", -1), 3);
  EXPECT_FALSE(key.ValueExists("post", "file"));
  EXPECT_FALSE(key.ValueExists("post", "pitch"));

  // A second form and a blank record read the same values back from the store alone; file is
  // copied because it is not stored.
  PostData again;
  TPostForm fresh(again);
  ASSERT_TRUE(fresh.LoadSettings());
  again.file = PlotPost.file;
  EXPECT_EQ(again, PlotPost);
}

// Cancel stores nothing, leaves the record as it was and creates no "post" section, yet the
// controls keep their edited texts.
TEST_F(PostForm, CancelLeavesRegistryAndRecordButKeepsTheTexts) {
  PostData before = PlotPost;
  int result = RunModal(
      [&] {
        Form.SubCall->setText("M98P");
        Form.CBCycle->setChecked(true);
      },
      false);
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(PlotPost, before);
  EXPECT_FALSE(Key().SectionExists("post"));
  EXPECT_EQ(Form.SubCall->text(), "M98P");
  // The edited texts are the defaults of the next read of values still missing.
  ASSERT_TRUE(Form.LoadSettings());
  EXPECT_EQ(PlotPost.SubCall, "M98P");
  EXPECT_TRUE(PlotPost.CEnable);
}

// "1O" holds a letter O. OK shows one message, leaves the dialog unaccepted and stores nothing at
// all, not even the valid ProgNo edit.
TEST_F(PostForm, OkWithANumberFieldThatHoldsNoNumberStaysOpenAndStoresNothing) {
  ASSERT_TRUE(Form.LoadSettings());
  PostData before = PlotPost;
  int result = RunModal([&] {
    Form.ProgNo->setText("O9");
    Form.RapZ->setText("1O");
  });
  EXPECT_EQ(result, mrCancel);
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_TRUE(Scripted.Messages[0].Text.contains("1O"));
  EXPECT_EQ(PlotPost, before);
  EXPECT_FALSE(Key().ValueExists("post", "ProgNO"));

  // Corrected, OK goes through.
  Form.RapZ->setText("12");
  // Called directly, outside the modal run, to show that the same dialog now accepts.
  Form.BitBtn1Click();
  EXPECT_EQ(Form.result(), QDialog::Accepted);
  EXPECT_EQ(PlotPost.Rapz, 12.0);
  EXPECT_EQ(PlotPost.ProgNO, "O9");
}

// Initz is still not stored, so its control's text is used, and "abc" makes the load fail with one
// message and the record unchanged.
TEST_F(PostForm, LoadSettingsRefusesABadNumberLeftInTheControls) {
  ASSERT_TRUE(Form.LoadSettings());
  PostData before = PlotPost;
  Form.InitZ->setText("abc");
  EXPECT_FALSE(Form.LoadSettings());
  ASSERT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_TRUE(Scripted.Messages[0].Text.contains("abc"));
  EXPECT_EQ(PlotPost, before);
}

TEST_F(PostForm, FileNameChosenWithTheSaveDialogWaitsForOk) {
  ASSERT_TRUE(Form.LoadSettings());
  // The next save dialog answers with this name.
  Scripted.AnswerFile("/work/chosen.plt");
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  // A double click on the label opens a save dialog that starts at the record's file. The chosen
  // name goes only into the edit; the record changes only on OK.
  QApplication::sendEvent(Form.Label7, &doubleClick);
  ASSERT_EQ(Scripted.FileDialogs.size(), 1u);
  const TFileDialogRecord& dialog = Scripted.FileDialogs[0];
  EXPECT_TRUE(dialog.Save);
  EXPECT_EQ(dialog.DefaultExt, "PLT");
  EXPECT_EQ(
      dialog.Filter,
      QStringLiteral("プロットﾌｧｲﾙ(*.plt)|*.plt|NCプログラム(*.ncd)|*.ncd|すべてのﾌｧｲﾙ(*.*)|*.*"));
  EXPECT_EQ(dialog.FileName, "/work/drawing.ncd");
  EXPECT_EQ(Form.FileName->text(), "/work/chosen.plt");
  EXPECT_EQ(PlotPost.file, "/work/drawing.ncd");

  // A cancelled save dialog changes nothing; a double click on the edit opens it too.
  Scripted.CancelFile();
  QApplication::sendEvent(Form.FileName, &doubleClick);
  EXPECT_EQ(Scripted.FileDialogs.size(), 2u);
  EXPECT_EQ(Form.FileName->text(), "/work/chosen.plt");

  // Cancel keeps the record's name; the next load shows it again.
  Form.BitBtn2->click();
  EXPECT_EQ(PlotPost.file, "/work/drawing.ncd");
  ASSERT_TRUE(Form.LoadSettings());
  EXPECT_EQ(Form.FileName->text(), "/work/drawing.ncd");
}

// In Qt's real save dialog, the name of a file that exists is taken without a question: only the
// name is picked here, and the output asks "Update File?" before it replaces the file.
TEST_F(PostForm, AnExistingFileNameIsTakenWithoutAQuestion) {
  // A real file in the sandbox and the real Qt dialog, driven by DialogUser typing the name.
  const std::string kept = Sandbox.File("kept.ncd");
  WriteBytes(kept, "kept");
  ASSERT_TRUE(Form.LoadSettings());
  ScopedDialogHost real(QtDialogHost());
  DialogUser user;
  user.TypeFileName(QString::fromStdString(kept));
  Form.GetFileName();
  EXPECT_EQ(user.FileDialogs.size(), 1);
  EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();
  EXPECT_EQ(Form.FileName->text(), QString::fromStdString(kept));
  // GetFileName only picks the name, so the file keeps its bytes.
  EXPECT_EQ(ReadBytes(kept), "kept");
}

// Before any load or show, Post is null, so OK writes the store but leaves the record untouched.
TEST_F(PostForm, OkBeforeTheRecordIsBoundStoresOnlyTheRegistry) {
  Form.ProgNo->setText("O5");
  Form.BitBtn1Click();
  EXPECT_EQ(Form.Post, nullptr);
  EXPECT_EQ(PlotPost.ProgNO, PostData().ProgNO);
  EXPECT_EQ(Key().ReadString("post", "ProgNO", ""), "O5");
}

}  // namespace
