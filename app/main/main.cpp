// vextral3: the workbench. The splash shows while the forms are created; the drawing named by
// the first argument opens when the splash closes.
#include <QApplication>
#include <string>

#include "app_ui/about_box.h"
#include "app_ui/main_form.h"
#include "app_ui/outside_end.h"
#include "app_ui/workbench.h"
#include "platform/memory_reuse.h"
#include "platform_ui/window_placement.h"

int main(int argc, char** argv) {
  KeepFreedMemory();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vextral3"));
  QApplication::setApplicationVersion(QStringLiteral("3.0.0.0"));
  TAboutBox splash;
  AboutBox = &splash;
  splash.setAttribute(Qt::WA_QuitOnClose, false);
  splash.show();
  // QApplication has taken its own options out of argv.
  const std::string drawing = argc > 1 ? argv[1] : "";
  // Ended from outside, the workbench asks nothing.
  OutsideEnd outsideEnd;
  int result = 0;
  {
    TWorkbench workbench(drawing);
    ShowMaximized(*MainForm);
    // Showing the main window takes the activation from the splash.
    splash.FormDeactivate();
    result = outsideEnd.Exec();
  }
  AboutBox = nullptr;
  return result;
}
