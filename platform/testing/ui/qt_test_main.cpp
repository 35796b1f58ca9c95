// The main of every Qt test executable: one QApplication, on the offscreen platform unless
// QT_QPA_PLATFORM names another.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // Forms closed by a test must not quit the event loops that tests spin.
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
