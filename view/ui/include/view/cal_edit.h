// A number field that calculates in place: an operator key stores the number typed so far,
// space or "=" shows the result, and a double click opens the calculator on the field's text.
#pragma once

#include <functional>

#include "platform_ui/edit.h"
#include "platform_ui/events.h"

using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

class TCalEdit : public TEdit {
 public:
  explicit TCalEdit(QWidget* owner = nullptr);

  // Pending entries: Ops[k] is the operator key between Values[k] and Values[k + 1].
  double Values[4] = {};
  char Ops[4] = {};
  int Count = 0;
  // The next character typed replaces the whole text.
  bool ReplaceText = false;

  // Raised first by every key press; a handler may change or consume (zero) the key.
  TKeyPressEvent OnKeyPress;
  // Raised first by every change of the text.
  TNotifyEvent OnChange;

  void init();
  // b op a; "a" negates b.
  double calc(char op, double a, double b) const;

  virtual void KeyPress(QChar& Key);
  virtual void Change();
  virtual void DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void RunOperator(char op, double number);
  void ShowResult(double value);
};
