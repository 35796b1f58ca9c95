// Ruvelant: expands the custom-macro statements of an NC program into a plain NC program.
#include <QApplication>

#include "expander_ui/mac_main_form.h"

int main(int argc, char** argv) {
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
  }
  // A worker that freed itself during the last pass of the event loop goes here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return status;
}
