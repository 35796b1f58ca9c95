#include "platform_ui/edit.h"

#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// Room that a line edit keeps between its frame and its text on either side.
constexpr int kTextMargin = 2;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // Layouts keep the hints they asked for until told that one changed.
  connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

QSize TEdit::sizeHint() const {
  const QSize hint = QLineEdit::sizeHint();
  const QMargins margins = textMargins();
  // One character more, for the cursor after the text and so that the text ends clear of
  // the frame.
  const QFontMetrics metrics = fontMetrics();
  const int textWidth = metrics.horizontalAdvance(text()) + metrics.averageCharWidth() +
                        2 * kTextMargin + margins.left() + margins.right();
  QStyleOptionFrame option;
  initStyleOption(&option);
  int width =
      style()
          ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, metrics.height()), this)
          .width();
  if (const QScreen* shown = screen()) {
    width = std::min(width, shown->availableGeometry().width() / 2);
  }
  return {std::max(width, hint.width()), hint.height()};
}

void TEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && OnClick) {
    OnClick(this);
  }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (OnDblClick) {
    OnDblClick(this);
  }
}
