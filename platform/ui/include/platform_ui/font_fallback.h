// Font faces the original named (such as "ＭＳ ゴシック") mapped onto installed fonts.
#pragma once

#include <QFont>
#include <QString>

// The face itself when installed; otherwise, and for an empty face, an installed font that
// covers Japanese, so that Japanese text renders.
QString ResolveFontFamily(const QString& face);

// Font of the face at a size in pixels, with the same fallback.
QFont FaceFont(const QString& face, int pixelSize);

// Font of the face whose cell (ascent + descent) is about cellHeight pixels.
QFont FaceFontByCellHeight(const QString& face, int cellHeight);
