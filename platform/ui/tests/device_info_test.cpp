/*
 * Checks the device helpers: positive screen and printer resolutions, clipboard text surviving a
 * set and read, and the program version text.
 */
#include "platform_ui/device_info.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

TEST(DeviceInfo, ResolutionsArePositive) {
  const TPixelsPerInch screen = ScreenPixelsPerInch();
  EXPECT_GT(screen.X, 0);
  EXPECT_GT(screen.Y, 0);
  const TPixelsPerInch printer = PrinterPixelsPerInch();
  EXPECT_GT(printer.X, 0);
  EXPECT_GT(printer.Y, 0);
}

TEST(DeviceInfo, ClipboardTextRoundTrips) {
  SetClipboardText(QString::fromUtf8("12.5 度"));
  EXPECT_TRUE(ClipboardHasText());
  EXPECT_EQ(ClipboardText(), QString::fromUtf8("12.5 度"));
}

TEST(DeviceInfo, VersionTextOrDash) {
  const QString saved = QCoreApplication::applicationVersion();
  // An empty application version reads as "-". The saved version is put back at the end so later
  // tests see it.
  QCoreApplication::setApplicationVersion(QString());
  EXPECT_EQ(ProgramVersionText(), QStringLiteral("-"));
  QCoreApplication::setApplicationVersion(QStringLiteral("3.0.1.7"));
  EXPECT_EQ(ProgramVersionText(), QStringLiteral("3.0.1.7"));
  QCoreApplication::setApplicationVersion(saved);
}

}  // namespace
