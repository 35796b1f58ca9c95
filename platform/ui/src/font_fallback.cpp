/*
 * Resolves a requested face to an installed family, falling back to a Japanese-capable one, and
 * sizes fonts either in pixels or by cell height (ascent plus descent). The face-to-family map and
 * the per-family size ratios are cached in function statics for the life of the process, so fonts
 * installed later go unseen.
 */
#include "platform_ui/font_fallback.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// Families tried, in order, for a face the machine lacks.
const char* const kJapaneseFamilies[] = {"Noto Sans CJK JP", "Noto Sans JP", "IPAexGothic",
                                         "IPAGothic",        "VL Gothic",    "TakaoGothic"};

QString JapaneseFallbackFamily() {
  for (const char* family : kJapaneseFamilies) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      return QString::fromLatin1(family);
    }
  }
  // When no listed family exists, the first family Qt reports as covering Japanese is used, and
  // failing that the system's general font.
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  if (!japanese.isEmpty()) {
    return japanese.first();
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Font pixel size per pixel of cell height, measured once per family.
double PixelSizePerCellPixel(const QString& family) {
  static QHash<QString, double> ratios;
  auto found = ratios.constFind(family);
  if (found != ratios.constEnd()) {
    return found.value();
  }
  // The ratio is measured once at a large size; for example, ascent 92 and descent 25 give a cell
  // of 117 and a ratio near 0.855, so a 20-pixel cell asks for a 17-pixel font.
  constexpr int kProbeSize = 100;
  QFont probe(family);
  probe.setPixelSize(kProbeSize);
  const QFontMetrics metrics(probe);
  const int cell = metrics.ascent() + metrics.descent();
  // A zero cell height would divide by zero, so the ratio falls back to 1.
  const double ratio = cell > 0 ? double(kProbeSize) / cell : 1.0;
  ratios.insert(family, ratio);
  return ratio;
}

}  // namespace

QString ResolveFontFamily(const QString& face) {
  static QHash<QString, QString> resolved;
  auto found = resolved.constFind(face);
  if (found != resolved.constEnd()) {
    return found.value();
  }
  // An empty face always takes the fallback, and that result is cached under the empty key like
  // any other.
  const QString family =
      !face.isEmpty() && QFontDatabase::hasFamily(face) ? face : JapaneseFallbackFamily();
  resolved.insert(face, family);
  return family;
}

QFont FaceFont(const QString& face, int pixelSize) {
  QFont font(ResolveFontFamily(face));
  // Pixel sizes below 1 are raised to 1, since Qt does not accept them.
  font.setPixelSize(std::max(1, pixelSize));
  return font;
}

QFont FaceFontByCellHeight(const QString& face, int cellHeight) {
  const QString family = ResolveFontFamily(face);
  const int pixelSize = int(std::lround(cellHeight * PixelSizePerCellPixel(family)));
  // face, not family, is passed on; the second lookup inside FaceFont hits the cache.
  return FaceFont(face, pixelSize);
}
