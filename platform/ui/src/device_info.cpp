/*
 * Reads display, printer, clipboard and version facts from Qt, with fixed fallbacks where Qt has
 * none. Without a primary screen it returns a default resolution, without a default printer a
 * fixed printer resolution, and for an empty version "-".
 */
#include "platform_ui/device_info.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <cmath>

namespace {

constexpr int kDefaultScreenResolution = 96;
constexpr int kStandInPrinterResolution = 360;

}  // namespace

TPixelsPerInch ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return {kDefaultScreenResolution, kDefaultScreenResolution};
  }
  // Logical DPI is rounded to the nearest whole number; for example, 143.75 becomes 144.
  return {int(std::lround(screen->logicalDotsPerInchX())),
          int(std::lround(screen->logicalDotsPerInchY()))};
}

TPixelsPerInch PrinterPixelsPerInch() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    return {kStandInPrinterResolution, kStandInPrinterResolution};
  }
  // PrinterResolution asks for the printer's own resolution, which is used for both axes.
  const QPrinter device(printer, QPrinter::PrinterResolution);
  const int resolution = device.resolution();
  return {resolution, resolution};
}

QString ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

bool ClipboardHasText() {
  // A missing MIME object counts as no text.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

void SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString ProgramVersionText() {
  const QString version = QCoreApplication::applicationVersion();
  return version.isEmpty() ? QStringLiteral("-") : version;
}
