// The line picker over a text file, in list and drop-down mode.
#include "app_ui/list_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform_ui/key_codes.h"
#include "platform_ui/modal_result.h"
#include "test_support/temp_folder.h"

namespace {

// "穴あけ" in CP932.
const char kDrilling[] = "\x8c\x8a\x82\xa0\x82\xaf";

// Every test starts from the same file: two CR LF lines, one kDrilling line, one LF-only line,
// then the byte 0x1a and more text. The tests expect just three entries, so LF ends a line too and
// nothing after 0x1a is listed.
class ListFormTest : public testing::Test {
 protected:
  ListFormTest() {
    std::ofstream(Path, std::ios::binary) << "G81 drill\r\n"
                                          << kDrilling << "\r\nG84 tap\n\x1a"
                                          << "after the end\r\n";
    // FormShow reads FileName, so it is set before any Open.
    Form.FileName = Path;
  }

  // Fills the form as its show does; the result stays unset while the form is open.
  bool Open(int mode) {
    Form.Mode = mode;
    // The result is kept from one showing to the next. Tests that open the form again would
    // otherwise still see the previous mrOk or mrCancel.
    Form.setResult(mrNone);
    return Form.FormShow();
  }

  // Members are built in the order they are declared, so Temp has to come before Folder and Path,
  // which both call it.
  TempFolder Temp;
  const std::string Folder = Temp.Path();
  const std::string Path = Temp.File("cycles list.txt");
  TListForm Form;
};

// Mode 0 shows the list and hides the drop-down, and the form is 320 high. In mode 1 it is 25
// high.
TEST_F(ListFormTest, ListModeOffersEveryLineInFileOrder) {
  ASSERT_TRUE(Open(0));
  EXPECT_EQ(Form.windowTitle(), "SerectLine");
  ASSERT_EQ(Form.ListBox1->count(), 3);
  EXPECT_EQ(Form.ListBox1->item(0)->text(), "G81 drill");
  // The CP932 bytes are shown as their Unicode text.
  EXPECT_EQ(Form.ListBox1->item(1)->text(), QString::fromUtf8("穴あけ"));
  EXPECT_EQ(Form.ListBox1->item(2)->text(), "G84 tap");
  EXPECT_TRUE(Form.ComboBox1->isHidden());
  EXPECT_FALSE(Form.ListBox1->isHidden());
  EXPECT_EQ(Form.height(), 320);
}

TEST_F(ListFormTest, ClickingAnEntryEndsWithItsLineAtOnce) {
  ASSERT_TRUE(Open(0));
  Form.ListBox1->setCurrentRow(1);
  Form.ListBox1Click();
  EXPECT_EQ(Form.result(), mrOk);
  // Line holds the file's own bytes, not the UTF-8 of the text that was shown.
  EXPECT_EQ(Form.Line, kDrilling);
}

TEST_F(ListFormTest, DropDownModeStartsWithTheLineAndTakesTypedText) {
  // A Line set before the showing becomes the drop-down's text.
  Form.Line = "G84 tap";
  ASSERT_TRUE(Open(1));
  EXPECT_EQ(Form.ComboBox1->count(), 3);
  EXPECT_TRUE(Form.ListBox1->isHidden());
  EXPECT_EQ(Form.height(), 25);
  EXPECT_EQ(Form.ComboBox1->currentText(), "G84 tap");

  // Text that matches no entry is still taken on Enter.
  Form.ComboBox1->setEditText("G73 peck");
  Form.ComboBox1KeyDown(VK_RETURN);
  EXPECT_EQ(Form.result(), mrOk);
  EXPECT_EQ(Form.Line, "G73 peck");
}

TEST_F(ListFormTest, DropDownSelectionAndEnterOnAnEntryKeepTheFileBytes) {
  ASSERT_TRUE(Open(1));
  Form.ComboBox1->setCurrentIndex(1);
  Form.ComboBox1Select();
  EXPECT_EQ(Form.result(), mrOk);
  EXPECT_EQ(Form.Line, kDrilling);

  ASSERT_TRUE(Open(1));
  Form.ComboBox1->setCurrentIndex(0);
  Form.ComboBox1KeyDown(VK_RETURN);
  EXPECT_EQ(Form.Line, "G81 drill");
}

TEST_F(ListFormTest, EscapeCancelsFromEveryControl) {
  Form.Line = "kept";
  ASSERT_TRUE(Open(1));
  Form.ComboBox1KeyDown(VK_ESCAPE);
  EXPECT_EQ(Form.result(), mrCancel);
  ASSERT_TRUE(Open(0));
  Form.ListBox1KeyPress(VK_ESCAPE);
  EXPECT_EQ(Form.result(), mrCancel);
  ASSERT_TRUE(Open(0));
  Form.FormKeyPress(VK_ESCAPE);
  EXPECT_EQ(Form.result(), mrCancel);
  // None of the three cancels changes Line.
  EXPECT_EQ(Form.Line, "kept");
}

TEST_F(ListFormTest, EnterOnTheFormTakesTheSelectedEntryOrNothing) {
  ASSERT_TRUE(Open(0));
  Form.ListBox1->setCurrentRow(2);
  Form.FormKeyPress(VK_RETURN);
  EXPECT_EQ(Form.result(), mrOk);
  EXPECT_EQ(Form.Line, "G84 tap");

  ASSERT_TRUE(Open(0));
  // With no row selected, Enter still ends with mrOk and leaves Line empty.
  Form.ListBox1->setCurrentRow(-1);
  Form.FormKeyPress(VK_RETURN);
  EXPECT_EQ(Form.result(), mrOk);
  EXPECT_EQ(Form.Line, "");
}

TEST_F(ListFormTest, AMissingFileEndsTheFormAsCancel) {
  // An empty name, a file that does not exist and a folder are all treated as missing: FormShow
  // returns false and sets mrCancel.
  for (const std::string& name : {std::string(), Folder + "/none.txt", Folder}) {
    Form.FileName = name;
    EXPECT_FALSE(Open(0)) << name;
    EXPECT_EQ(Form.result(), mrCancel) << name;
  }
}

TEST_F(ListFormTest, ShowingWithAMissingFileReturnsCancelFromTheModalLoop) {
  Form.FileName = Folder + "/none.txt";
  // The form ends before its modal loop waits for input, so exec returns without anyone having to
  // close it.
  EXPECT_EQ(Form.exec(), mrCancel);
}

}  // namespace
