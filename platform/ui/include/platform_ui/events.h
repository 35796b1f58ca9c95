// Mouse buttons, shift states and the event handler types of the UI layer.
#pragma once

#include <Qt>
#include <functional>
#include <initializer_list>

class QObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// The set of keys and buttons held during a mouse or key event.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateItem> items) {
    for (TShiftStateItem item : items) {
      Bits |= Bit(item);
    }
  }
  constexpr bool Contains(TShiftStateItem item) const { return (Bits & Bit(item)) != 0; }
  constexpr TShiftState& operator<<(TShiftStateItem item) {
    Bits |= Bit(item);
    return *this;
  }
  constexpr TShiftState& operator>>(TShiftStateItem item) {
    Bits &= ~Bit(item);
    return *this;
  }
  friend constexpr bool operator==(const TShiftState&, const TShiftState&) = default;

 private:
  static constexpr unsigned Bit(TShiftStateItem item) { return 1u << unsigned(item); }
  unsigned Bits = 0;
};

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;

// Shift state of Qt's held buttons and modifiers.
TShiftState ShiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// The button of a Qt mouse event; false for buttons other than left, right and middle.
bool MouseButtonOf(Qt::MouseButton button, TMouseButton& result);
