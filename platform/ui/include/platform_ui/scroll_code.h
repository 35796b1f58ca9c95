// Scroll bar notifications as the original's scroll events saw them.
#pragma once

#include <functional>

class QObject;

enum TScrollCode {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

// Sender, what happened and the new position.
using TScrollEvent = std::function<void(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// The scroll code of a QAbstractSlider::SliderAction.
TScrollCode ScrollCodeOf(int sliderAction);
