// vextral3: the workbench. The splash shows while the forms are created; the drawing named by
// the first argument opens when the splash closes.
#include <QApplication>
#include <QTimer>
#include <string>

#include "app_ui/about_box.h"
#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "app_ui/workbench.h"
#include "platform_ui/end_signals.h"
#include "platform_ui/window_placement.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vextral3"));
  QApplication::setApplicationVersion(QStringLiteral("3.0.0.0"));
  TAboutBox splash;
  AboutBox = &splash;
  splash.setAttribute(Qt::WA_QuitOnClose, false);
  splash.show();
  // QApplication has taken its own options out of argv.
  const std::string drawing = argc > 1 ? argv[1] : "";
  // Ended from outside, the workbench asks nothing: a changed drawing keeps its crash backup.
  TEndSignals endSignals([](int signal) {
    if (DataModule1 != nullptr) {
      DataModule1->KeepBackupOfChanges();
    }
    const int status = 128 + signal;
    QCoreApplication::exit(status);
    // A signal that came before the main loop runs (during the first-start dialog) ends it as
    // soon as it does.
    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
  });
  int result = 0;
  {
    TWorkbench workbench(drawing);
    ShowMaximized(*MainForm);
    // Showing the main window takes the activation from the splash.
    splash.FormDeactivate();
    result = QApplication::exec();
  }
  AboutBox = nullptr;
  return result;
}
