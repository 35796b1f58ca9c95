/*
 * Checks that MessageDlg, MessageBox, ShowException, file dialogs and ShowModal all go to the host
 * that ScopedDialogHost installs. TScriptedDialogHost records each request and answers from queues
 * filled beforehand, falling back to each dialog's default when a queue is empty. The FileDialog
 * tests also run Qt's real dialogs through QtDialogHost. There DialogUser types a file name,
 * presses message buttons and records the dialogs and messages it met.
 */
#include "platform_ui/dialog_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <vector>

#include "platform_ui/file_dialog.h"
#include "platform_ui/scripted_dialog_host.h"
#include "test_support/temp_folder.h"
#include "test_support_ui/dialog_user.h"

namespace {

TEST(DialogHost, MessageDlgRecordsTheTextAndAnswersFromTheQueue) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  host.AnswerMessage(mrNo);
  EXPECT_EQ(MessageDlg(QStringLiteral("Update File?"), mtConfirmation, {mbYes, mbNo}), mrNo);
  // The queue is now empty, so this call gets the default answer, mrYes for Yes and No.
  EXPECT_EQ(MessageDlg(QStringLiteral("again?"), mtConfirmation, {mbYes, mbNo}), mrYes);
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, QStringLiteral("Update File?"));
  EXPECT_EQ(host.Messages[0].Caption, QStringLiteral("Confirm"));
  EXPECT_EQ(host.Messages[0].Type, mtConfirmation);
  EXPECT_EQ(host.Messages[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
}

TEST(DialogHost, MessageDlgCaptionsAndDefaultButtons) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  struct Case {
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    const char* Caption;
    int Default;
  };
  // In these cases the default is OK when offered with Yes, Retry with Abort and Ignore, Yes with
  // No and Cancel, and No with Cancel. The caption follows the type.
  const Case cases[] = {
      {mtWarning, {mbYes, mbNo, mbOK}, "Warning", mrOk},
      {mtError, {mbYes}, "Error", mrYes},
      {mtInformation, {mbOK}, "Information", mrOk},
      {mtConfirmation, {mbYes, mbNo, mbCancel}, "Confirm", mrYes},
      {mtWarning, {mbAbort, mbRetry, mbIgnore}, "Warning", mrRetry},
      {mtWarning, {mbNo, mbCancel}, "Warning", mrNo},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageDlg(QStringLiteral("text"), c.Type, c.Buttons), c.Default) << c.Caption;
    EXPECT_EQ(host.Messages.back().Caption, QString::fromUtf8(c.Caption));
  }
}

TEST(DialogHost, MessageBoxFlagsChooseButtonsAndIcon) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  struct Case {
    unsigned Flags;
    TMsgDlgButtons Buttons;
    TMsgDlgType Type;
    int Default;
  };
  // Flags without an icon give mtCustom, and each default is the first button of its set. So
  // Abort, Retry, Ignore defaults to IDABORT here, unlike MessageDlg's mrRetry.
  const Case cases[] = {
      {MB_OK | MB_ICONERROR, {mbOK}, mtError, IDOK},
      {MB_OKCANCEL, {mbOK, mbCancel}, mtCustom, IDOK},
      {MB_YESNO | MB_ICONQUESTION, {mbYes, mbNo}, mtConfirmation, IDYES},
      {MB_YESNOCANCEL | MB_ICONWARNING, {mbYes, mbNo, mbCancel}, mtWarning, IDYES},
      {MB_RETRYCANCEL | MB_ICONINFORMATION, {mbRetry, mbCancel}, mtInformation, IDRETRY},
      {MB_ABORTRETRYIGNORE, {mbAbort, mbRetry, mbIgnore}, mtCustom, IDABORT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageBox(QString::fromUtf8("失敗しました"), QStringLiteral("error"), c.Flags),
              c.Default);
    const TMessageRequest& shown = host.Messages.back();
    EXPECT_EQ(shown.Text, QString::fromUtf8("失敗しました"));
    EXPECT_EQ(shown.Caption, QStringLiteral("error"));
    EXPECT_EQ(shown.Buttons, c.Buttons) << c.Flags;
    EXPECT_EQ(shown.Type, c.Type) << c.Flags;
  }
  host.AnswerMessage(IDNO);
  // A queued IDNO is returned over the default IDYES.
  EXPECT_EQ(MessageBox(QStringLiteral("Save?"), QStringLiteral("x"), MB_YESNOCANCEL), IDNO);
}

TEST(DialogHost, ShowExceptionEndsTheMessageWithAFullStop) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  QCoreApplication::setApplicationName(QStringLiteral("Vextral3"));
  // A text without a final full stop gets one, and "Done." keeps its single one. The caption is
  // the application name set just above.
  ShowException(QStringLiteral("'abc' is not a valid floating point value"));
  ShowException(QStringLiteral("Done."));
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, QStringLiteral("'abc' is not a valid floating point value."));
  EXPECT_EQ(host.Messages[0].Caption, QStringLiteral("Vextral3"));
  EXPECT_EQ(host.Messages[0].Type, mtError);
  EXPECT_EQ(host.Messages[0].Buttons, (TMsgDlgButtons{mbOK}));
  EXPECT_EQ(host.Messages[1].Text, QStringLiteral("Done."));
}

TEST(DialogHost, FileDialogsAreRecordedAndAnsweredOrCancelled) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  host.AnswerFile(QStringLiteral("/tmp/a.cal"));
  // Answers are used in order. The open dialog takes the file, and the save dialog is cancelled
  // and keeps its FileName. The second open then finds the queue empty and is cancelled too.
  host.CancelFile();
  TOpenDialog open;
  open.Filter = QStringLiteral("Cal|*.cal");
  open.Title = QStringLiteral("Open");
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, QStringLiteral("/tmp/a.cal"));
  TSaveDialog save;
  save.FileName = QStringLiteral("keep.ncd");
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, QStringLiteral("keep.ncd"));
  EXPECT_FALSE(open.Execute());
  // Every Execute is recorded, cancelled ones included, with its Save flag, filter, title and
  // starting name.
  ASSERT_EQ(host.FileDialogs.size(), 3u);
  EXPECT_FALSE(host.FileDialogs[0].Save);
  EXPECT_EQ(host.FileDialogs[0].Filter, QStringLiteral("Cal|*.cal"));
  EXPECT_EQ(host.FileDialogs[0].Title, QStringLiteral("Open"));
  EXPECT_TRUE(host.FileDialogs[1].Save);
  EXPECT_EQ(host.FileDialogs[1].FileName, QStringLiteral("keep.ncd"));
}

TEST(DialogHost, ModalFormsRunTheQueuedAction) {
  TScriptedDialogHost host;
  ScopedDialogHost installed(host);
  QDialog form;
  form.setWindowTitle(QStringLiteral("DataDlg"));
  host.AnswerModal([](QDialog& shown) {
    shown.setObjectName(QStringLiteral("touched"));
    return mrOk;
  });
  // The queued action runs on the shown form and its result is returned. With the queue empty the
  // next call gives mrCancel; both calls record the window title.
  EXPECT_EQ(ShowModal(form), mrOk);
  EXPECT_EQ(form.objectName(), QStringLiteral("touched"));
  EXPECT_EQ(ShowModal(form), mrCancel);
  EXPECT_EQ(host.ModalForms,
            (std::vector<QString>{QStringLiteral("DataDlg"), QStringLiteral("DataDlg")}));
}

TEST(DialogHost, ScopedHostsNestAndRestore) {
  TScriptedDialogHost outer;
  TDialogHost* before = &DialogHost();
  {
    ScopedDialogHost first(outer);
    TScriptedDialogHost inner;
    {
      ScopedDialogHost second(inner);
      // Each ScopedDialogHost installs its host and puts back the previous one when it ends.
      EXPECT_EQ(&DialogHost(), &inner);
    }
    EXPECT_EQ(&DialogHost(), &outer);
  }
  EXPECT_EQ(&DialogHost(), before);
}

// Qt's dialog as a user meets it: a name typed into the field and the accept button clicked.
TEST(FileDialog, QtDialogTakesANewNameUnlessTheFileMustExist) {
  TempFolder folder;
  folder.Write("kept.tools", {"x"});
  ScopedDialogHost real(QtDialogHost());
  struct Case {
    const char* Name;
    bool Save;
    bool MustExist;
    const char* Typed;
    bool Chosen;
    const char* FileName;
  };
  // Without FileMustExist a new name is taken and DefaultExt appended, so "new" gives new.tools.
  // With FileMustExist a missing name brings one "File not found" message, and Execute returns
  // false.
  const Case cases[] = {
      {"new name, open dialog that names an output", false, false, "new", true, "new.tools"},
      {"new name, save dialog", true, false, "saved", true, "saved.tools"},
      {"existing file, open dialog that loads", false, true, "kept.tools", true, "kept.tools"},
      {"new name, open dialog that loads", false, true, "missing.tools", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TOpenDialog open;
    TSaveDialog save;
    // The conditional operator needs one type for both branches, so the save dialog is cast to the
    // shared TFileDialog base.
    TFileDialog& dialog = c.Save ? static_cast<TFileDialog&>(save) : open;
    dialog.Title = QStringLiteral("工具リストの保存");
    dialog.Filter = QStringLiteral("工具リスト|*.tools|すべてのファイル|*.*");
    dialog.DefaultExt = QStringLiteral("tools");
    dialog.InitialDir = QString::fromStdString(folder.Path());
    dialog.FileMustExist = c.MustExist;
    DialogUser user;
    user.TypeFileName(QString::fromStdString(folder.File(c.Typed)));
    ASSERT_EQ(dialog.Execute(), c.Chosen);
    EXPECT_EQ(user.FileDialogs, QStringList{dialog.Title});
    if (c.Chosen) {
      EXPECT_EQ(dialog.FileName, QString::fromStdString(folder.File(c.FileName)));
      EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();
    } else {
      ASSERT_EQ(user.Messages.size(), 1);
      EXPECT_TRUE(user.Messages[0].contains(QStringLiteral("File not found")))
          << user.Messages[0].toStdString();
    }
  }
}

// A dialog that names a file to be written asks before it takes a file that exists; No, the
// default, shows the dialog again. A dialog that loads never asks, nor does one told not to.
TEST(FileDialog, AnExistingFileIsTakenForWritingOnlyWhenTheUserSaysSo) {
  TempFolder folder;
  const QString kept = QString::fromStdString(folder.Write("kept.tools", {"x"}));
  const QString fresh = QString::fromStdString(folder.File("new.tools"));
  struct Case {
    const char* Name;
    bool Save;
    bool MustExist;
    std::vector<QString> Chosen;  // the names chosen in turn; the dialog is then cancelled
    std::vector<int> Answers;     // to the question
    QString Taken;                // empty: cancelled
    size_t Asked;
    bool Ask = true;
  };
  // With no answer queued, the question takes its default No and the dialog shows again. That
  // dialog finds the queue empty and is cancelled, giving one question and two file dialogs.
  const Case cases[] = {
      {"save dialog, new name", true, false, {fresh}, {}, fresh, 0},
      {"save dialog, existing file, yes", true, false, {kept}, {mrYes}, kept, 1},
      {"save dialog, existing file, default answer", true, false, {kept}, {}, QString(), 1},
      {"open dialog naming an output, existing file, no, then a new name",
       false,
       false,
       {kept, fresh},
       {mrNo},
       fresh,
       1},
      {"open dialog that loads, existing file", false, true, {kept}, {}, kept, 0},
      {"save dialog told not to ask, existing file", true, false, {kept}, {}, kept, 0, false},
      {"open dialog naming an output, told not to ask, existing file",
       false,
       false,
       {kept},
       {},
       kept,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedDialogHost host;
    ScopedDialogHost installed(host);
    for (const QString& name : c.Chosen) {
      host.AnswerFile(name);
    }
    for (int answer : c.Answers) {
      host.AnswerMessage(answer);
    }
    TOpenDialog open;
    TSaveDialog save;
    TFileDialog& dialog = c.Save ? static_cast<TFileDialog&>(save) : open;
    dialog.Title = QStringLiteral("工具リストの保存");
    dialog.FileMustExist = c.MustExist;
    dialog.AskBeforeReplacing = c.Ask;
    // Execute returns true exactly when a file is taken. A cancelled run shows one more file
    // dialog than names queued.
    EXPECT_EQ(dialog.Execute(), !c.Taken.isEmpty());
    if (!c.Taken.isEmpty()) {
      EXPECT_EQ(dialog.FileName, c.Taken);
    }
    // Each No shows the dialog again.
    EXPECT_EQ(host.FileDialogs.size(), c.Taken.isEmpty() ? c.Chosen.size() + 1 : c.Chosen.size());
    ASSERT_EQ(host.Messages.size(), c.Asked);
    for (const TMessageRequest& question : host.Messages) {
      // The question names the file without its folder, uses the dialog's title as caption, and
      // offers Yes and No with No as default.
      EXPECT_EQ(question.Text, QStringLiteral("「kept.tools」はすでにあります。\n上書きしますか?"));
      EXPECT_EQ(question.Caption, dialog.Title);
      EXPECT_EQ(question.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
      EXPECT_EQ(question.DefaultResult, mrNo);
    }
  }
}

// Qt's dialog as a user meets it: a name of a file that exists typed into a save dialog brings
// one question (Qt's own is not asked as well); Enter answers No and the dialog comes again.
TEST(FileDialog, QtDialogAsksOnceBeforeAFileIsReplaced) {
  TempFolder folder;
  const std::string kept = folder.Write("kept.tools", {"x"});
  ScopedDialogHost real(QtDialogHost());
  // Without a pressed Yes the question ends with its default and Execute returns false. With Yes,
  // Execute returns true and takes the typed file, for save and open dialogs alike.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "default answer");
    for (bool save : {true, false}) {
      TOpenDialog open;
      TSaveDialog saveDialog;
      TFileDialog& dialog = save ? static_cast<TFileDialog&>(saveDialog) : open;
      dialog.Title = QStringLiteral("工具リストの保存");
      dialog.Filter = QStringLiteral("工具リスト|*.tools|すべてのファイル|*.*");
      dialog.DefaultExt = QStringLiteral("tools");
      dialog.InitialDir = QString::fromStdString(folder.Path());
      DialogUser user;
      user.TypeFileName(QString::fromStdString(kept));
      if (yes) {
        user.PressInMessage(QMessageBox::Yes);
      }
      EXPECT_EQ(dialog.Execute(), yes);
      EXPECT_EQ(user.Messages,
                QStringList{QStringLiteral("「kept.tools」はすでにあります。\n上書きしますか?")});
      EXPECT_EQ(user.FileDialogs.size(), 1);
      if (yes) {
        EXPECT_EQ(dialog.FileName, QString::fromStdString(kept));
      }
    }
  }
}

TEST(FileDialog, FiltersBecomeQtNameFiltersThatShowEachPatternOnce) {
  struct Case {
    const char* filter;
    QStringList names;
  };
  // Each name|patterns pair becomes one Qt filter, with semicolons turned into spaces. The
  // patterns are appended in parentheses unless the name already ends with those same patterns. An
  // empty filter gives no entries, and a trailing name without patterns is dropped.
  const Case cases[] = {
      {"Drawing|*.cal|NC|*.ncd;*.plt|All|*.*",
       {"Drawing (*.cal)", "NC (*.ncd *.plt)", "All (*.*)"}},
      {"座表計算ﾌｧｲﾙ(*.cal)|*.cal|DXF(*.dxf)|*.dxf|すべてのﾌｧｲﾙ(*.*)|*.*",
       {"座表計算ﾌｧｲﾙ(*.cal)", "DXF(*.dxf)", "すべてのﾌｧｲﾙ(*.*)"}},
      {"Path (*.p2s)|*.p2s", {"Path (*.p2s)"}},
      // Other patterns in the name's parentheses than the filter's: Qt reads the last ones.
      {"Old(*.cal)|*.dxf", {"Old(*.cal) (*.dxf)"}},
      {"NC(*.ncd)|*.ncd;*.plt", {"NC(*.ncd) (*.ncd *.plt)"}},
      {"", {}},
      {"Only|*.a|dangling", {"Only (*.a)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.filter)), c.names) << c.filter;
  }
}

}  // namespace
