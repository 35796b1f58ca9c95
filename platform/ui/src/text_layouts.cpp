#include "text_layouts.h"

#include <QFontMetrics>
#include <QPointF>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>

namespace {

// Distinct texts kept at most; past it the cache starts again, so that zooming through many font
// heights cannot make it grow without bound.
constexpr qsizetype kMaxLayouts = 8192;

QList<QGlyphRun> BaselineGlyphRuns(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  if (!line.isValid()) {
    return {};
  }
  QList<QGlyphRun> runs = layout.glyphRuns();
  // The line's glyphs sit on a baseline at its ascent; they are kept relative to the baseline.
  const qreal baseline = line.ascent();
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) {
      p.ry() -= baseline;
    }
    run.setPositions(positions);
  }
  return runs;
}

}  // namespace

const TextLayout& TextLayouts::Find(const QFont& font, const QString& fontName, int fontHeight,
                                    const QString& text) {
  Key key{fontName, fontHeight, text};
  auto found = Layouts.constFind(key);
  if (found != Layouts.constEnd()) {
    return found.value();
  }
  if (Layouts.size() >= kMaxLayouts) {
    Layouts.clear();
  }
  TextLayout layout;
  const QFontMetrics metrics(font);
  layout.Width = metrics.horizontalAdvance(text);
  layout.Ascent = metrics.ascent();
  layout.Descent = metrics.descent();
  layout.LaidOut = LaysOutAsOneLine(text);
  if (layout.LaidOut) {
    layout.Runs = BaselineGlyphRuns(font, text);
  }
  return Layouts.insert(std::move(key), std::move(layout)).value();
}

bool LaysOutAsOneLine(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
  });
}
