// Texts laid out once per font: the width and the glyphs of each text, so that a text drawn
// again and again (the labels of a large drawing, at every repaint) is shaped only once.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

struct TextLayout {
  // Horizontal advance in whole pixels, as the font's metrics give it.
  int Width = 0;
  // The font's ascent and descent in pixels: the text's cell is Width x (Ascent + Descent).
  int Ascent = 0;
  int Descent = 0;
  // Whether Runs hold the text; a text with control characters is drawn as plain text instead.
  bool LaidOut = false;
  // The glyphs, placed from the start of the baseline.
  QList<QGlyphRun> Runs;
};

class TextLayouts {
 public:
  // The layout of text in font, whose face name and height identify it; made the first time.
  const TextLayout& Find(const QFont& font, const QString& fontName, int fontHeight,
                         const QString& text);

 private:
  struct Key {
    QString FontName;
    int FontHeight = 0;
    QString Text;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.FontName, key.FontHeight, key.Text);
  }

  QHash<Key, TextLayout> Layouts;
};

// Whether the text lays out on one line as a painter's plain text drawing would lay it out: no
// control characters, which a layout treats as breaks or tabs.
bool LaysOutAsOneLine(const QString& text);
