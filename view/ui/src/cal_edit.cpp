/*
 * An edit field that calculates as you type. An operator key parses the text, pushes it with the
 * operator through PushAndFold and shows a folded result, while '=' or space shows the whole
 * result and empties the stack. ReplaceText, set after each operator, makes Change cut the text
 * down to the next typed character so that a new number starts. A double-click opens the
 * calculator dialog on the text and takes its display back.
 */
#include "view/cal_edit.h"

#include <QKeyEvent>

#include "calc_stack.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"
#include "platform_ui/key_codes.h"
#include "platform_ui/panel.h"
#include "view/dentak_form.h"

namespace {

bool IsOperatorKey(char16_t key) {
  return key == u'+' || key == u'-' || key == u'*' || key == u'/' || key == u' ' || key == u'=';
}

bool IsEqualsKey(char op) {
  return op == ' ' || op == '=';
}

// "=" and space evaluate everything; "*" and "/" bind tighter than "+" and "-".
int Precedence(char op) {
  if (IsEqualsKey(op)) {
    return -1;
  }
  return op == '*' || op == '/' ? 1 : 0;
}

// The last character of a text (a surrogate pair counts as one).
QString LastCharacter(const QString& text) {
  if (text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate()) {
    return text.right(2);
  }
  return text.right(1);
}

}  // namespace

TCalEdit::TCalEdit(QWidget* owner) : TEdit(owner) {
  init();
  connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void TCalEdit::init() {
  for (char& op : Ops) {
    op = 0;
  }
  Values[0] = 0;
  Count = 0;
}

// a is the newer value and b the older, so 8 then 3 with '-' gives 5.
double TCalEdit::calc(char op, double a, double b) const {
  switch (op) {
    case '*':
      return b * a;
    case '+':
      return b + a;
    case '-':
      return b - a;
    case '/':
      return b / a;
    default:
      return -b;
  }
}

void TCalEdit::KeyPress(QChar& Key) {
  if (OnKeyPress) {
    OnKeyPress(this, Key);
  }
  const char16_t key = Key.unicode();
  if (!IsOperatorKey(key)) {
    return;
  }
  // A leading minus is a sign: it is typed normally, and ReplaceText is cleared so that it stays.
  if (key == u'-' && (cursorPosition() == 0 || text().isEmpty())) {
    ReplaceText = false;
    return;
  }
  if (text().isEmpty()) {
    return;
  }
  // Swallowed before parsing, so the operator is never typed, even when the text fails to parse.
  Key = QChar();
  double number = 0;
  if (!TryStrToFloat(text(), number)) {
    ShowException(InvalidFloatMessage(text()));
    return;
  }
  RunOperator(char(key), number);
}

void TCalEdit::RunOperator(char op, double number) {
  const FoldResult result = PushAndFold(
      Values, Ops, Count, number, op, Precedence,
      [this](char pending, double newer, double older) { return calc(pending, newer, older); });
  if (result == FoldResult::NotFinite) {
    return;
  }
  // For '2*3+', pushing 3 with '+' folds 2*3 and shows Values[0] = 6; '=' shows the complete
  // Values[0] and resets.
  if (IsEqualsKey(op)) {
    ShowResult(Values[0]);
    init();
  } else if (result == FoldResult::Folded) {
    ShowResult(Values[Count - 1]);
  }
  ReplaceText = true;
}

void TCalEdit::ShowResult(double value) {
  // The whole result is shown: only typed characters replace the text.
  ReplaceText = false;
  setText(FloatToStr(value));
}

void TCalEdit::Change() {
  if (OnChange) {
    OnChange(this);
  }
  const QString current = text();
  if (current.isEmpty()) {
    return;
  }
  const QString last = LastCharacter(current);
  // With the cursor at the end, a typed '4' after a shown '6' gives '64', cut here to '4'; this
  // setText re-enters Change, which then finds nothing to cut.
  if (ReplaceText && current != last) {
    setText(last);
  }
  setCursorPosition(int(text().size()));
  const QChar c = last.front();
  if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
      c == QLatin1Char('-')) {
    ReplaceText = false;
  }
}

void TCalEdit::DblClick() {
  TFormDentak form(this);
  form.Label1->SetCaption(text());
  ShowModal(form);
  setText(form.Label1->Caption());
}

void TCalEdit::keyPressEvent(QKeyEvent* event) {
  const QChar typed(KeyCharOf(*event));
  if (typed.isNull()) {
    TEdit::keyPressEvent(event);
    return;
  }
  QChar key = typed;
  KeyPress(key);
  if (key.isNull()) {
    event->accept();
  } else if (key == typed) {
    TEdit::keyPressEvent(event);
  } else {
    insert(QString(key));
  }
}

void TCalEdit::mouseDoubleClickEvent(QMouseEvent*) {
  DblClick();
}
