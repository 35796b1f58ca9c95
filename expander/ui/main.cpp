// Ruvelant: expands the custom-macro statements of an NC program into a plain NC program.
#include <QApplication>
#include <cstdio>

#include "expander_ui/display_platform.h"
#include "expander_ui/mac_main_form.h"

int main(int argc, char** argv) {
  QStringList parameters;
  for (int i = 1; i < argc; ++i) {
    parameters.append(QString::fromLocal8Bit(argv[i]));
  }
  if (!ChooseDisplayPlatform(parameters)) {
    std::fputs("ruvelant: no display to show the window on; add \"s\" to convert without it\n",
               stderr);
    return kExitNoDisplay;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ruvelant"));
  int status = 0;
  {
    TMacMainForm form(QApplication::arguments().mid(1));
    form.show();
    status = QApplication::exec();
    if (status == 0) {
      status = form.ExitStatus();
    }
    // A build script sees the status; the one who reads its log, why.
    if (status != kExitNormal) {
      std::fputs(form.FailureReport().toLocal8Bit().constData(), stderr);
    }
  }
  // A worker that freed itself during the last pass of the event loop goes here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
