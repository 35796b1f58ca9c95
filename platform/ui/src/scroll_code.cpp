/*
 * Maps a QAbstractSlider action code to a scroll code. SliderMove becomes scTrack, and any other
 * action without a case here, such as SliderNoAction, gives scPosition.
 */
#include "platform_ui/scroll_code.h"

#include <QAbstractSlider>

TScrollCode ScrollCodeOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return scLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return scLineDown;
    case QAbstractSlider::SliderPageStepSub:
      return scPageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return scPageDown;
    case QAbstractSlider::SliderToMinimum:
      return scTop;
    case QAbstractSlider::SliderToMaximum:
      return scBottom;
    case QAbstractSlider::SliderMove:
      return scTrack;
    default:
      return scPosition;
  }
}
