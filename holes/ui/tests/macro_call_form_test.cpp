// The macro-call dialog on macro lists and description files written by the tests.
#include "holes_ui/macro_call_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <fstream>
#include <string>

#include "platform_ui/scripted_dialog_host.h"
#include "settings/setting.h"
#include "test_support/settings_sandbox.h"

namespace {

// Template with ? placeholders. The tests compare CodeEdit with it unchanged.
const char kTemplate[] = "G65L9100X?Y?Z?I?J?K?R?D?Q?S?F?M?A?B?C?";

class MacroCallForm : public testing::Test {
 protected:
  // The form reads the list from SysSetting, so the path is set before any FormShow.
  MacroCallForm() : Host(Scripted) { SysSetting.MacroListFilePath = Path("macrolist.txt"); }

  std::string Path(const std::string& name) const { return Settings.File(name); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  // A description with the picture and count pairs "A 1", "B 2", ... (letters cycling).
  void WriteMacro(const std::string& name, const std::string& title, const std::string& picture,
                  int pairs) const {
    // The lines hold the title with a second word, the picture, the call number 9100, the
    // template, the pair count and then the pairs. For 2 pairs they end "2", "A 1", "B 2".
    std::string text = title + " second\r\n" + picture + "\r\n9100\r\n" + kTemplate + "\r\n" +
                       std::to_string(pairs) + "\r\n";
    for (int k = 0; k < pairs; ++k) {
      // Letters cycle every 26: k 12 gives "M 13", and k 26 gives "A 27".
      text += std::string(1, char('A' + k % 26)) + " " + std::to_string(k + 1) + "\r\n";
    }
    Write(name, text);
  }
  // Counts the shown slots of the 26, and checks that each label is shown exactly when its edit
  // is.
  int VisibleSlots() const {
    int count = 0;
    for (int k = 0; k < 26; ++k) {
      EXPECT_EQ(Form.LetterLabels[k]->isHidden(), Form.LetterEdits[k]->isHidden());
      count += Form.LetterEdits[k]->isHidden() ? 0 : 1;
    }
    return count;
  }

  SettingsSandbox Settings;
  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  TMacroCallForm Form;
};

TEST_F(MacroCallForm, ListedFilesThatExistBecomeEntries) {
  // The missing file and the blank line give no entry, so only first.txt and second.txt are
  // listed.
  Write("macrolist.txt", "missing.txt\r\n\r\nfirst.txt\r\nsecond.txt\r\n");
  WriteMacro("first.txt", "Circle", "none.png", 2);
  WriteMacro("second.txt", "Pocket", "none.png", 13);

  Form.FormShow();
  ASSERT_EQ(Form.ComboBox1->count(), 2);
  // The combo shows the whole title line, and Label28 only its first word.
  EXPECT_EQ(Form.ComboBox1->itemText(0), QStringLiteral("Circle second"));
  EXPECT_EQ(Form.Label28->text(), QStringLiteral("Circle"));
  EXPECT_EQ(VisibleSlots(), 2);

  Form.ComboBox1->setCurrentIndex(1);
  Form.ComboBox1Select();
  EXPECT_EQ(Form.Label28->text(), QStringLiteral("Pocket"));
  EXPECT_EQ(Form.Edit27->text(), QStringLiteral("9100"));
  EXPECT_EQ(Form.CodeEdit->text(), QString::fromLatin1(kTemplate));
  EXPECT_EQ(VisibleSlots(), 13);
  for (int k = 0; k < 13; ++k) {
    EXPECT_FALSE(Form.LetterEdits[k]->isHidden()) << k;
  }
  EXPECT_EQ(Form.LetterLabels[12]->text(), QStringLiteral("M"));
  EXPECT_EQ(Form.LetterEdits[12]->text(), QStringLiteral("13"));
  // Slot names count from 1, so slot 12 is Edit13.
  EXPECT_EQ(Form.LetterEdits[12]->objectName(), QStringLiteral("Edit13"));

  // Showing again re-reads the list and selects the first macro.
  Form.FormShow();
  EXPECT_EQ(Form.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(Form.Label28->text(), QStringLiteral("Circle"));
}

TEST_F(MacroCallForm, PicturesLoadThroughTheImageReaders) {
  for (const char* name : {"pic.png", "pic.bmp", "pic.jpg"}) {
    SCOPED_TRACE(name);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString(Path(name))));
    Write("macrolist.txt", "m.txt\n");
    WriteMacro("m.txt", "Title", name, 1);
    Form.FormShow();
    // Each format loads at its own 30 by 20 size.
    EXPECT_EQ(Form.Image1->pixmap().size(), QSize(30, 20));
  }
}

// A picture that cannot be loaded leaves the image empty and the rest still fills.
TEST_F(MacroCallForm, BrokenOrMissingPictureStillFillsTheMacro) {
  Write("broken.png", "not a picture");
  // The three cases are a file that is not a picture, a missing file and an unknown extension.
  for (const char* name : {"broken.png", "missing.gif", "picture.xyz"}) {
    SCOPED_TRACE(name);
    Write("macrolist.txt", "m.txt\n");
    WriteMacro("m.txt", "Title", name, 3);
    Form.FormShow();
    EXPECT_TRUE(Form.Image1->pixmap().isNull());
    EXPECT_EQ(Form.Edit27->text(), QStringLiteral("9100"));
    EXPECT_EQ(Form.CodeEdit->text(), QString::fromLatin1(kTemplate));
    EXPECT_EQ(VisibleSlots(), 3);
  }
}

TEST_F(MacroCallForm, MoreThanTwentySixPairsAreCut) {
  Write("macrolist.txt", "m.txt\n");
  WriteMacro("m.txt", "Title", "none.png", 30);
  Form.FormShow();
  EXPECT_EQ(VisibleSlots(), 26);
  EXPECT_EQ(Form.LetterLabels[25]->text(), QStringLiteral("Z"));
  EXPECT_EQ(Form.LetterEdits[25]->text(), QStringLiteral("26"));
}

// Items the file ends before show nothing; the slots come only from a count that was read.
TEST_F(MacroCallForm, TruncatedDescriptionFillsNothingFromUnreadValues) {
  struct Case {
    const char* text;
    const char* callNo;
    const char* code;
    int slots;
  };
  // Values can also be separated by spaces. A count "x" gives no slots. Count 3 with "A 1" and an
  // incomplete "B" gives one slot.
  for (const Case& c : {Case{"Title second pic.png 77\n", "77", "", 0},
                        Case{"Title second pic.png 77 G65P?\n", "77", "G65P?", 0},
                        Case{"Title second pic.png 77 G65P? x\nA 1\n", "77", "G65P?", 0},
                        Case{"Title second pic.png 77 G65P? 3\nA 1\nB\n", "77", "G65P?", 1},
                        Case{"Title\n", "", "", 0}}) {
    SCOPED_TRACE(c.text);
    Write("macrolist.txt", "full.txt\ncut.txt\n");
    WriteMacro("full.txt", "Full", "none.png", 5);
    Write("cut.txt", c.text);
    Form.FormShow();
    Form.ComboBox1->setCurrentIndex(1);
    Form.ComboBox1Select();
    EXPECT_EQ(Form.Label28->text(), QStringLiteral("Title"));
    EXPECT_EQ(Form.Edit27->text(), QString::fromLatin1(c.callNo));
    EXPECT_EQ(Form.CodeEdit->text(), QString::fromLatin1(c.code));
    EXPECT_EQ(VisibleSlots(), c.slots);
  }
}

// A missing list keeps the old entries but clears the template, the call number and the slots.
TEST_F(MacroCallForm, MissingListKeepsTheEntriesAndEmptiesTheTemplate) {
  Write("macrolist.txt", "m.txt\n");
  WriteMacro("m.txt", "Title", "none.png", 1);
  Form.FormShow();
  ASSERT_EQ(Form.ComboBox1->count(), 1);

  SysSetting.MacroListFilePath = Path("gone.txt");
  Form.FormShow();
  EXPECT_EQ(Form.ComboBox1->count(), 1);
  EXPECT_TRUE(Form.CodeEdit->text().isEmpty());
  EXPECT_TRUE(Form.Edit27->text().isEmpty());
  EXPECT_EQ(VisibleSlots(), 0);
}

// Execute returns the button's result and shows the form once.
TEST_F(MacroCallForm, ExecuteReturnsTheModalResult) {
  Write("macrolist.txt", "m.txt\n");
  WriteMacro("m.txt", "Title", "none.png", 1);
  Scripted.AnswerModal([](QDialog& form) {
    static_cast<TMacroCallForm&>(form).BitBtn1->click();
    return form.result();
  });
  EXPECT_EQ(Form.Execute(), mrOk);
  EXPECT_EQ(Form.CodeEdit->text(), QString::fromLatin1(kTemplate));
  ASSERT_EQ(Scripted.ModalForms.size(), 1u);
  EXPECT_EQ(Scripted.ModalForms[0], QStringLiteral("マクロ呼び出し"));
}

}  // namespace
