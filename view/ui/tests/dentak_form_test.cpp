/*
 * Drives the calculator form the way a user would: it feeds key characters to FormKeyPress, pushes
 * or clicks panels, sends Qt mouse and key events and triggers the copy and paste actions. It then
 * checks the main caption, the indicator labels, panel colours and the global memory variables.
 * Press turns a blank-separated script into those key characters, so most cases read as a key
 * sequence paired with the expected display. The Calculator fixture zeroes all seven global
 * memories before each test, because they outlive any form. It also installs a scripted dialog
 * host whose recorded Messages show whether an error dialog appeared.
 */
#include "view/dentak_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <map>
#include <sstream>
#include <string>

#include "platform_ui/device_info.h"
#include "platform_ui/panel.h"
#include "platform_ui/scripted_dialog_host.h"

namespace {

// Expected text of the error dialog for results that are not finite; it is compared exactly with
// the host's recorded message, so it must match the form's text character for character.
const QString kCannotCompute = QString::fromUtf8("計算できねーよ");

// Keys separated by blanks; a word that is not a key name types its characters one by one.
void Press(TFormDentak& form, const std::string& keys) {
  // Each name maps to the code the form receives: the memory and dms keys use control codes 1 to
  // 6, and yen sends a backslash, which the cases show flips the sign ("5 yen" shows -5).
  static const std::map<std::string, char16_t> named = {
      {"Min", 1}, {"M+", 2},   {"M-", 3},     {"MR", 4},     {"MC", 5},     {"dms", 6},
      {"bs", 8},  {"esc", 27}, {"enter", 13}, {"space", 32}, {"yen", u'\\'}};
  // Extraction splits on any run of whitespace, so doubled or trailing blanks, as in "2 + = ",
  // yield no empty words.
  std::istringstream words(keys);
  std::string word;
  while (words >> word) {
    const auto name = named.find(word);
    // A whole word that is a key name goes out as one key, which is why "bs" is backspace rather
    // than the letters b and s; matching is exact, so "mr" would type two letters.
    if (name != named.end()) {
      QChar key(name->second);
      form.FormKeyPress(key);
      continue;
    }
    for (char c : word) {
      // Each byte is widened on its own, which works because the scripts use only ASCII; "0.5"
      // becomes the three keys 0, . and 5.
      QChar key(static_cast<char16_t>(c));
      form.FormKeyPress(key);
    }
  }
}

class Calculator : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this reset, a value stored by an earlier test, such as 3 added twice with M+, would
    // change the memory expectations here.
    for (double* memory : {&DentakMemory, &DentakMemoryA, &DentakMemoryB, &DentakMemoryC,
                           &DentakMemoryD, &DentakMemoryE, &DentakMemoryF}) {
      *memory = 0;
    }
  }

  std::string Display(TFormDentak& form) const { return form.Label1->Caption().toStdString(); }

  TScriptedDialogHost Host;
  // Built from Host, so it is declared after it: members are constructed in declaration order and
  // destroyed in reverse, which keeps Host alive as long as this object.
  ScopedDialogHost Installed{Host};
};

struct Sequence {
  const char* Keys;
  const char* Display;
};

TEST_F(Calculator, KeySequencesWithPrecedence) {
  // The cases fix the evaluation rules. "2 - 3 * 4 + 5 =" gives 2 - 12 + 5 = -5, so * binds before
  // +. "2 * 3 o 2 =" gives 36 and "2 + 3 o 2 =" gives 11, so o acts on the finished 2 * 3 but
  // binds tighter than +. "2 + 3 *" still shows 3, while "2 + 3 * 4 -" reduces everything to 14.
  // "5 * 0 7" drops the leading zero and gives 35. "2 + =" reuses 2 as the second operand. esc
  // discards the pending 5 +.
  const Sequence cases[] = {
      {"2 * 3 + 4 =", "10"},  {"2 - 3 * 4 + 5 =", "-5"},
      {"8 / 2 * 3 =", "12"},  {"5 - 3 - 1 =", "1"},
      {"2 + 3 * 4 =", "14"},  {"10 / 2 * 3 =", "15"},
      {"2 * 3 o 2 =", "36"},  {"2 + 3 * 4 - 5 =", "9"},
      {"2 + 3 o 2 =", "11"},  {"7 ~ 3 =", "1"},
      {"27 u 3 =", "3"},      {"5 * 0 =", "0"},
      {"5 * 0 7 =", "35"},    {"12 + 3 enter", "15"},
      {"12 + 3 space", "15"}, {"1 . 2 . 5 =", "1.25"},
      {"* . 5 =", "0"},       {"0 0 7 =", "7"},
      {". 5 + 1 =", "1.5"},   {"1 + 2 + 3 +", "6"},
      {"2 * 3 +", "6"},       {"2 + 3 * 4 -", "14"},
      {"2 + 3 *", "3"},       {"1 0 0 / 8 =", "12.5"},
      {"5 yen", "-5"},        {"p", "3.14159265358979"},
      {"9 r", "3"},           {"3 e", "9"},
      {"4 x", "0.25"},        {"7 z", "0"},
      {"5 + 2 esc", "0"},     {"5 + 2 esc 3 =", "3"},
      {"2 + = ", "4"},
  };
  // A new form per case keeps Count, NewEntry and pending operators from the previous script out
  // of this one.
  for (const Sequence& c : cases) {
    TFormDentak form;
    Press(form, c.Keys);
    EXPECT_EQ(Display(form), c.Display) << c.Keys;
  }
  // None of these scripts, division and roots included, may raise a dialog.
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(Calculator, AfterAnOperatorTheNextDigitStartsANewNumber) {
  TFormDentak form;
  Press(form, "5 *");
  // After an operator NewEntry is set, so the point starts a fresh "0." instead of extending 5,
  // and 5 * 0.5 then gives 2.5.
  EXPECT_TRUE(form.NewEntry);
  Press(form, ".");
  EXPECT_EQ(Display(form), "0.");
  Press(form, "5 =");
  EXPECT_EQ(Display(form), "2.5");
  // Count of 0 after = means no pending entries remain.
  EXPECT_EQ(form.Count, 0);
}

TEST_F(Calculator, SecondPointIsIgnoredAndBackspaceRemovesCharacters) {
  TFormDentak form;
  Press(form, "1 2 . 5 .");
  EXPECT_EQ(Display(form), "12.5");
  Press(form, "bs bs");
  EXPECT_EQ(Display(form), "12");
  EXPECT_FALSE(form.NewEntry);
  // Removing the last digit shows 0 and sets NewEntry again, so the next digit replaces it.
  Press(form, "bs bs");
  EXPECT_EQ(Display(form), "0");
  EXPECT_TRUE(form.NewEntry);
  // 0.5 yen gives -0.5; one backspace removes the 5 but keeps the sign and point, showing "-0.".
  Press(form, "0.5 yen bs");
  EXPECT_EQ(Display(form), "-0.");
  Press(form, "bs");
  // Erasing the point from "-0." goes straight to 0 and restores NewEntry.
  EXPECT_EQ(Display(form), "0");
  EXPECT_TRUE(form.NewEntry);
}

TEST_F(Calculator, ResultsThatAreNotFiniteShowTheMessageAndChangeNothing) {
  // Each script reaches a non-finite step: 5 / 0, r on -9, x on 0, 7 ~ 0, inverse sine and inverse
  // cosine of 2, and u on -8 with 2. The expected caption is the operand last shown, so the failed
  // step leaves the display as it was.
  const Sequence cases[] = {
      {"5 / 0 =", "0"}, {"9 yen r", "-9"}, {"0 x", "0"},         {"7 ~ 0 =", "0"},
      {"2 i s", "2"},   {"2 i c", "2"},    {"8 yen u 2 =", "2"},
  };
  for (const Sequence& c : cases) {
    // Cleared per case, so the size check below counts only this script's dialog.
    Host.Messages.clear();
    TFormDentak form;
    Press(form, c.Keys);
    EXPECT_EQ(Display(form), c.Display) << c.Keys;
    // ASSERT stops the case before Messages[0] is read from an empty list.
    ASSERT_EQ(Host.Messages.size(), 1u) << c.Keys;
    EXPECT_EQ(Host.Messages[0].Text, kCannotCompute);
    EXPECT_EQ(Host.Messages[0].Type, mtError);
    EXPECT_EQ(Host.Messages[0].Buttons, (TMsgDlgButtons{mbOK}));
  }
}

TEST_F(Calculator, AFailedStepLeavesThePendingEntriesToContinue) {
  TFormDentak form;
  // The division fails on =, and a Count of 2 shows that both 1 + and 5 / are still pending.
  Press(form, "1 + 5 / 0 =");
  EXPECT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(form.Count, 2);
  // A new operand completes them as 1 + 5 / 2 = 3.5.
  Press(form, "2 =");
  EXPECT_EQ(Display(form), "3.5");
}

TEST_F(Calculator, SquaringUntilOverflowStopsAtTheLastFiniteValue) {
  TFormDentak form;
  // Ten squarings of 10: the eighth reaches 1E256, while the ninth and tenth would give 1E512,
  // beyond double range. Each of those two raises the dialog, and the display stays at 1E256.
  Press(form, "1 0 e e e e e e e e e e");
  EXPECT_EQ(Display(form), "1E256");
  EXPECT_EQ(Host.Messages.size(), 2u);
}

TEST_F(Calculator, TrigonometryInDegreesAndTheInverseKey) {
  // Angles are in degrees: sin 90 = 1, acos 0.5 = 60, tan 45 = 1, atan 1 = 45, cos 0 = 1 and asin
  // 0.5 = 30.
  const Sequence cases[] = {{"90 s", "1"},   {"0.5 i c", "60"}, {"45 t", "1"},
                            {"1 i t", "45"}, {"0 c", "1"},      {"0.5 i s", "30"}};
  for (const Sequence& c : cases) {
    TFormDentak form;
    Press(form, c.Keys);
    EXPECT_EQ(Display(form), c.Display) << c.Keys;
    // Using a trigonometric key ends inverse mode: the flag clears, the indicator empties and the
    // sin panel gets its plain caption back.
    EXPECT_FALSE(form.Inverse) << c.Keys;
    EXPECT_EQ(form.Label2->text(), QString()) << c.Keys;
    EXPECT_EQ(form.Psin->Caption(), QStringLiteral("sin"));
  }
  TFormDentak form;
  // i alone toggles inverse mode: the indicator shows " inv" and the three trigonometric panels
  // show their inverse names; a second i turns it off.
  Press(form, "i");
  EXPECT_TRUE(form.Inverse);
  EXPECT_EQ(form.Label2->text(), QStringLiteral(" inv"));
  EXPECT_EQ(form.Psin->Caption(), QStringLiteral("Asin"));
  EXPECT_EQ(form.Pcos->Caption(), QStringLiteral("Acos"));
  EXPECT_EQ(form.Ptan->Caption(), QStringLiteral("Atan"));
  Press(form, "i");
  EXPECT_FALSE(form.Inverse);
}

TEST_F(Calculator, DegreeMinuteSecondEntry) {
  TFormDentak form;
  // Each dms key ends one part: 12 degrees, 30 minutes and 45 seconds make 12 + 30/60 + 45/3600 =
  // 12.5125, and DmsStage returns to 0 after the seconds.
  Press(form, "12 dms 30 dms 45 dms");
  EXPECT_EQ(Display(form), "12.5125");
  EXPECT_EQ(form.DmsStage, 0);
  Press(form, "+ 1 =");
  EXPECT_EQ(Display(form), "13.5125");
}

TEST_F(Calculator, DegreeMinuteSecondDisplayAndBack) {
  TFormDentak form;
  // With inverse set, dms shows 1.5 as 1 degree 30 minutes 0 seconds, and ShowPending marks that
  // the caption is not a plain number.
  Press(form, "1.5 i dms");
  EXPECT_EQ(form.Label1->Caption(), QString::fromUtf8("1°30′0″0"));
  EXPECT_TRUE(form.ShowPending);
  // The next operator turns the caption back into 1.5 before using it, so 1.5 + 1 = 2.5.
  Press(form, "+");
  EXPECT_FALSE(form.ShowPending);
  EXPECT_EQ(Display(form), "1.5");
  Press(form, "1 =");
  EXPECT_EQ(Display(form), "2.5");
}

TEST_F(Calculator, LongDegreeMinuteSecondTextIsCutByCharacters) {
  TFormDentak form;
  // 1.2345678 degrees is 1 degree 14.074068 minutes, which is 14 minutes 4.44408 seconds. The text
  // is cut to 18 QString characters, and the cut raises no dialog.
  Press(form, "1.2345678 i dms");
  const QString shown = form.Label1->Caption();
  EXPECT_EQ(shown.size(), 18);
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8("1°14′4″")));
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(Calculator, MemoryKeysAndIndicator) {
  TFormDentak form;
  // M+ pressed twice adds the displayed 3 each time, giving 6, and the indicator shows M while the
  // memory holds a value.
  Press(form, "3 M+ M+");
  EXPECT_EQ(DentakMemory, 6);
  EXPECT_EQ(form.Label2->text(), QStringLiteral("M"));
  Press(form, "MR");
  EXPECT_EQ(Display(form), "6");
  Press(form, "2 M-");
  EXPECT_EQ(DentakMemory, 4);
  Press(form, "MC");
  EXPECT_EQ(DentakMemory, 0);
  EXPECT_EQ(form.Label2->text(), QString());
  // Min stores the display as it is, 7, and leaves it shown.
  Press(form, "7 Min");
  EXPECT_EQ(DentakMemory, 7);
  EXPECT_EQ(Display(form), "7");
}

TEST_F(Calculator, NamedMemoriesOutliveTheForm) {
  {
    TFormDentak form;
    Press(form, "4");
    // Without inverse, a memory click stores the display in the sender's memory and sets NewEntry.
    form.MemAClick(form.MemA);
    EXPECT_TRUE(form.NewEntry);
  }
  TFormDentak other;
  Press(other, "9");
  // The handler picks the memory from its sender, so passing MemB stores 9 in memory B even
  // through MemAClick.
  other.MemAClick(other.MemB);
  Press(other, "i");
  // With inverse on, the click recalls memory A, the 4 stored by the destroyed form, and clears
  // inverse.
  other.MemAClick(other.MemA);
  EXPECT_EQ(Display(other), "4");
  EXPECT_FALSE(other.Inverse);
  EXPECT_EQ(DentakMemoryA, 4);
  EXPECT_EQ(DentakMemoryB, 9);
}

TEST_F(Calculator, TheLastKeyCodeIsShown) {
  TFormDentak form;
  // Label3 shows the last key code as two hex digits: '+' is 0x2b and the dms key, code 6, shows
  // 0x06.
  Press(form, "+");
  EXPECT_EQ(form.Label3->text(), QStringLiteral("0x2b"));
  Press(form, "dms");
  EXPECT_EQ(form.Label3->text(), QStringLiteral("0x06"));
}

TEST_F(Calculator, DisplayTextThatIsNoNumberReportsAConversionError) {
  TFormDentak form;
  form.Label1->SetCaption(QStringLiteral("abc"));
  // A caption that is no number makes the operator raise a conversion error naming the text. The
  // caption stays and Count stays 0, and a new digit then replaces the caption, as 7 = shows.
  Press(form, "+");
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("'abc' is not a valid floating point value."));
  EXPECT_EQ(Display(form), "abc");
  EXPECT_EQ(form.Count, 0);
  Press(form, "7 =");
  EXPECT_EQ(Display(form), "7");
}

TEST_F(Calculator, PanelsSendTheirKeys) {
  TFormDentak form;
  form.PushButton(form.P7);
  form.PushButton(form.Pkake);
  form.PushButton(form.P3);
  form.PushButton(form.Pret);
  // P7, Pkake, P3 and Pret give 21, the product of 7 and 3.
  EXPECT_EQ(Display(form), "21");
  // Neither a memory panel nor the form itself sends a key through PushButton: display and memory
  // A stay unchanged.
  form.PushButton(form.MemA);
  form.PushButton(&form);
  EXPECT_EQ(Display(form), "21");
  EXPECT_EQ(DentakMemoryA, 0);
}

void Click(QWidget& widget) {
  // Press then release at (3, 3) inside the widget: the press reports the left button held and the
  // release reports none.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(
        type, QPointF(3, 3), QPointF(widget.mapToGlobal(QPoint(3, 3))), Qt::LeftButton,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
}

void Move(QWidget& widget) {
  QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), QPointF(widget.mapToGlobal(QPoint(3, 3))),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST_F(Calculator, MouseClicksOnPanelsCalculate) {
  TFormDentak form;
  for (TPanel* panel : {form.P4, form.Pp, form.P5, form.Pret}) {
    Click(*panel);
  }
  // Clicks on 4, Pp, 5 and return give 9, the sum of 4 and 5.
  EXPECT_EQ(Display(form), "9");
  // A click on memory C's panel stores the shown 9.
  Click(*form.MemC);
  EXPECT_EQ(DentakMemoryC, 9);
}

TEST_F(Calculator, MouseHighlighting) {
  TFormDentak form;
  // Hovering colours a panel yellow and records it as HotPanel; moving to another panel turns the
  // first white again, and moving onto the form clears both.
  Move(*form.P7);
  EXPECT_EQ(form.P7->Color(), clYellow);
  EXPECT_EQ(form.HotPanel, form.P7);
  Move(*form.P8);
  EXPECT_EQ(form.P7->Color(), clWhite);
  EXPECT_EQ(form.P8->Color(), clYellow);
  Move(form);
  EXPECT_EQ(form.P8->Color(), clWhite);
  EXPECT_EQ(form.HotPanel, nullptr);
  // Called directly with the panel as sender: mouse down paints it red and mouse up white.
  form.FormMouseDown(form.P9, mbLeft, {ssLeft}, 1, 1);
  EXPECT_EQ(form.P9->Color(), clRed);
  form.FormMouseUp(form.P9, mbLeft, {}, 1, 1);
  EXPECT_EQ(form.P9->Color(), clWhite);
}

void SendKey(QWidget& widget, QEvent::Type type, int key, const QString& text) {
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &event);
}

TEST_F(Calculator, KeyboardTypesAndHighlights) {
  TFormDentak form;
  form.show();
  const struct {
    int Key;
    const char* Text;
    // A pointer to member, so each row names the panel to check on the form built in this test.
    TPanel* TFormDentak::*Panel;
  } keys[] = {{Qt::Key_5, "5", &TFormDentak::P5},
              {Qt::Key_Period, ".", &TFormDentak::Pdot},
              {Qt::Key_2, "2", &TFormDentak::P2},
              {Qt::Key_Backslash, "\\", &TFormDentak::Pfugo},
              {Qt::Key_Return, "\r", &TFormDentak::Pret}};
  for (const auto& k : keys) {
    SendKey(form, QEvent::KeyPress, k.Key, QString::fromLatin1(k.Text));
    // While the key is held its panel is red; on release it turns white.
    EXPECT_EQ((form.*k.Panel)->Color(), clRed) << k.Text;
    SendKey(form, QEvent::KeyRelease, k.Key, QString::fromLatin1(k.Text));
    EXPECT_EQ((form.*k.Panel)->Color(), clWhite) << k.Text;
  }
  // 5 . 2, then backslash flips the sign and return gives -5.2.
  EXPECT_EQ(Display(form), "-5.2");
  SendKey(form, QEvent::KeyPress, Qt::Key_Escape, QString());
  EXPECT_EQ(Display(form), "0");
  // Escape clears the display to 0 without closing the form.
  EXPECT_TRUE(form.isVisible());
}

TEST_F(Calculator, CopyAndPasteThroughTheClipboard) {
  TFormDentak form;
  Press(form, "12.5");
  form.N1->trigger();
  EXPECT_EQ(ClipboardText(), QStringLiteral("12.5"));
  SetClipboardText(QStringLiteral(" 3e2 "));
  // Paste puts the clipboard text into the caption as is, blanks included; " 3e2 " is still read
  // as 300, so + 1 = gives 301.
  form.N2->trigger();
  EXPECT_EQ(form.Label1->Caption(), QStringLiteral(" 3e2 "));
  Press(form, "+ 1 =");
  EXPECT_EQ(Display(form), "301");
  SetClipboardText(QStringLiteral("abc"));
  // Text that is no number is not pasted and raises no dialog, so 301 stays.
  form.N2Click(form.N2);
  EXPECT_EQ(Display(form), "301");
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(Calculator, FormDesign) {
  TFormDentak form;
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("あんい電卓"));
  EXPECT_EQ(form.size(), QSize(210, 287));
  EXPECT_EQ(form.Label1->Caption(), QStringLiteral("0"));
  EXPECT_EQ(form.N1->text(), QString::fromUtf8("コピー"));
  EXPECT_EQ(form.N2->text(), QString::fromUtf8("貼り付け"));
  EXPECT_EQ(form.Pcms->toolTip(), QString::fromUtf8("度分秒入力(inv表示)"));
  EXPECT_EQ(form.Pinv->geometry(), QRect(8, 32, 33, 16));
  EXPECT_EQ(form.Pret->geometry(), QRect(168, 256, 33, 25));
  int panels = 0;
  for (QLabel* label : form.findChildren<QLabel*>()) {
    panels += dynamic_cast<TPanel*>(label) != nullptr ? 1 : 0;
  }
  // Panels are counted as QLabel children that dynamic_cast to TPanel.
  EXPECT_EQ(panels, 42);
}

}  // namespace
