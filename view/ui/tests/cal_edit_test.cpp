/*
 * Tests the calculator edit field by sending key presses and mouse events through the application.
 * Each test then checks the field's text, its pending entries (Count, Values) and its ReplaceText
 * flag. A scripted dialog host is installed for every test, so messages and modal forms are
 * recorded rather than shown, and a callback can answer a modal form. A table traces key sequences
 * to the text shown; the other tests each follow one case: a leading minus sign, replacement after
 * an operator, invalid input, division by zero, the key and change handlers, and the round trip
 * through the calculator form.
 */
#include "view/cal_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform_ui/panel.h"
#include "platform_ui/scripted_dialog_host.h"
#include "view/dentak_form.h"

namespace {

// Types each character as a key press on the field.
void Type(TCalEdit& edit, const QString& keys) {
  for (QChar c : keys) {
    // ASCII characters go as their upper-case key code with the character as text. Backspace goes
    // with no text. Other characters go as an unknown key that carries only the text.
    const int key = c == QLatin1Char('\b') ? int(Qt::Key_Backspace)
                    : c.unicode() < 0x80   ? int(c.toUpper().unicode())
                                           : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                    c == QLatin1Char('\b') ? QString() : QString(c));
    QApplication::sendEvent(&edit, &press);
  }
}

class CalEdit : public ::testing::Test {
 protected:
  TScriptedDialogHost Host;
  // Built after Host, since members are built in declaration order, and it lasts for the fixture's
  // lifetime, so each test starts with nothing recorded.
  ScopedDialogHost Installed{Host};
};

TEST_F(CalEdit, KeySequences) {
  // Precedence is kept. "2+3*" shows only 3, because the sum waits behind the product, and
  // "2+3*4-" then shows 14. A repeated "=" leaves 15 as it is.
  const struct {
    const char* Keys;
    const char* Text;
  } cases[] = {
      {"12+3=", "15"},
      {"2*3+4=", "10"},
      {"2-3*4+5=", "-5"},
      {"8/2*3=", "12"},
      {"5-3-1=", "1"},
      {"-5*2=", "-10"},
      {"5*0=", "0"},
      {"1+2+3+4=", "10"},
      {"2*3 ", "6"},
      {"1+2+", "3"},
      {"2+3*4-", "14"},
      {"2+3*", "3"},
      {"7/2=", "3.5"},
      {"1.5*1.5=", "2.25"},
      {"+", "+"},
      {"10/4*2-1=", "4"},
      // A result right after an operator key is shown whole.
      {"5*=", "25"},
      {"12*=", "144"},
      {"2+3*+", "11"},
      {"12+3==", "15"},
  };
  // A fresh field for each case, so no pending entry carries over between cases.
  for (const auto& c : cases) {
    TCalEdit edit;
    Type(edit, QString::fromLatin1(c.Keys));
    EXPECT_EQ(edit.text().toStdString(), c.Text) << c.Keys;
  }
  // None of the sequences may raise a message.
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(CalEdit, EqualsLeavesNothingPending) {
  TCalEdit edit;
  Type(edit, QStringLiteral("12+3="));
  EXPECT_EQ(edit.Count, 0);
  EXPECT_TRUE(edit.ReplaceText);
  // After "=", the next digit replaces the shown result instead of being appended.
  Type(edit, QStringLiteral("4"));
  EXPECT_EQ(edit.text(), QStringLiteral("4"));
  EXPECT_FALSE(edit.ReplaceText);
}

TEST_F(CalEdit, MinusAtTheStartIsASign) {
  TCalEdit edit;
  edit.setText(QStringLiteral("5"));
  edit.setCursorPosition(0);
  // With the cursor at the start, "-" is inserted as a sign rather than taken as an operator, so
  // nothing is pending.
  Type(edit, QStringLiteral("-"));
  EXPECT_EQ(edit.text(), QStringLiteral("-5"));
  EXPECT_EQ(edit.Count, 0);
  // Here "-" acts as the operator: -5 minus 2 gives -7.
  Type(edit, QStringLiteral("-2="));
  EXPECT_EQ(edit.text(), QStringLiteral("-7"));
}

TEST_F(CalEdit, TheFirstCharacterAfterAnOperatorReplacesTheText) {
  TCalEdit edit;
  Type(edit, QStringLiteral("5+7"));
  EXPECT_EQ(edit.text(), QStringLiteral("7"));
  // The "+" applies 5+7, so 12 is pending, and "a" replaces the shown text.
  Type(edit, QStringLiteral("+a"));
  EXPECT_EQ(edit.text(), QStringLiteral("a"));
  // ReplaceText stays set after a character that is not a number, so "b" replaces "a" as well.
  EXPECT_TRUE(edit.ReplaceText);
  Type(edit, QStringLiteral("b"));
  EXPECT_EQ(edit.text(), QStringLiteral("b"));
  // "=" cannot parse "b". The message is reported, the text is kept, and the pending 12 stays in
  // place.
  Type(edit, QStringLiteral("="));
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("'b' is not a valid floating point value."));
  EXPECT_EQ(edit.text(), QStringLiteral("b"));
  EXPECT_EQ(edit.Count, 1);
  EXPECT_EQ(edit.Values[0], 12);
}

TEST_F(CalEdit, ReplacementTakesWholeCharacters) {
  TCalEdit edit;
  Type(edit, QStringLiteral("5+"));
  // insert bypasses key events, yet the first text inserted after an operator still replaces the
  // field.
  edit.insert(QString::fromUtf8("あ"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("あ"));
  Type(edit, QStringLiteral("="));
  edit.setText(QStringLiteral("9"));
  Type(edit, QStringLiteral("+"));
  // A multi-byte character has to replace the text whole, not be cut apart.
  edit.insert(QString::fromUtf8("\xF0\x9D\x9F\x98"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("\xF0\x9D\x9F\x98"));
}

TEST_F(CalEdit, DivisionByZeroShowsAnErrorAndKeepsTheEntries) {
  TCalEdit edit;
  Type(edit, QStringLiteral("5/0="));
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QString::fromUtf8("計算できねーよ"));
  EXPECT_EQ(edit.text(), QStringLiteral("0"));
  EXPECT_EQ(edit.Count, 1);
  // After the zero-divisor error, 5 is still pending. Backspace removes the 0, and 2 then gives
  // 5/2.
  Type(edit, QStringLiteral("\b2="));
  EXPECT_EQ(edit.text(), QStringLiteral("2.5"));
}

TEST_F(CalEdit, KeyPressHandlerRunsFirstAndMayConsume) {
  TCalEdit edit;
  int presses = 0;
  edit.OnKeyPress = [&](QObject* sender, QChar& key) {
    EXPECT_EQ(sender, &edit);
    ++presses;
    // Clearing the key swallows it: the swallowed "x" neither changes the text nor fires OnChange,
    // which is why only two changes are counted.
    if (key == QLatin1Char('x')) {
      key = QChar();
    }
  };
  int changes = 0;
  edit.OnChange = [&](QObject*) { ++changes; };
  Type(edit, QStringLiteral("1x2"));
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(edit.text(), QStringLiteral("12"));
  EXPECT_EQ(changes, 2);
}

TEST_F(CalEdit, DoubleClickRoundTripsThroughTheCalculator) {
  TCalEdit edit;
  edit.setText(QStringLiteral("3.5"));
  QString shown;
  // The scripted answer plays the calculator: it reads the value passed in, types *2=, and closes
  // with cancel. The field still takes 7.
  Host.AnswerModal([&shown](QDialog& form) {
    TFormDentak& calculator = dynamic_cast<TFormDentak&>(form);
    shown = calculator.Label1->Caption();
    for (char16_t c : {u'*', u'2', u'='}) {
      QChar key(c);
      calculator.FormKeyPress(key);
    }
    return mrCancel;
  });
  // A real double-click event, so the field's own event handling opens the calculator.
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2),
                    QPointF(edit.mapToGlobal(QPoint(2, 2))), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&edit, &click);
  EXPECT_EQ(shown, QStringLiteral("3.5"));
  EXPECT_EQ(edit.text(), QStringLiteral("7"));
  // Exactly one modal form was opened, identified by its caption.
  EXPECT_EQ(Host.ModalForms, (std::vector<QString>{QString::fromUtf8("あんい電卓")}));
}

TEST_F(CalEdit, ClosingTheCalculatorUntouchedKeepsTheText) {
  TCalEdit edit;
  edit.setText(QStringLiteral("12"));
  // With no scripted answer, the form closes untouched. The text stays as it was, and the form was
  // still opened once.
  edit.DblClick();
  EXPECT_EQ(edit.text(), QStringLiteral("12"));
  EXPECT_EQ(Host.ModalForms.size(), 1u);
}

}  // namespace
