/*
 * Lets a widget take files dragged in from outside. DragAcceptFiles turns on drops and installs an
 * event filter owned by the widget. The filter accepts drags carrying at least one local file, and
 * on a drop it passes the local paths to the handler.
 */
#include "platform_ui/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// URLs that are not local files are skipped, and null mime data gives an empty list.
QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr) {
    return files;
  }
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) {
      files.append(url.toLocalFile());
    }
  }
  return files;
}

class FileDropFilter : public QObject {
 public:
  FileDropFilter(QWidget& widget, TDropFilesEvent handler)
      : QObject(&widget), Handler(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // Qt's QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (LocalFiles(drag->mimeData()).isEmpty()) {
          drag->ignore();
        } else {
          drag->acceptProposedAction();
        }
        // Returning true keeps the widget itself from handling the drag events.
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = LocalFiles(drop->mimeData());
        if (files.isEmpty()) {
          drop->ignore();
          return true;
        }
        drop->acceptProposedAction();
        if (Handler) {
          Handler(files);
        }
        return true;
      }
      default:
        // Every other event reaches the widget as usual.
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  TDropFilesEvent Handler;
};

}  // namespace

void DragAcceptFiles(QWidget& widget, TDropFilesEvent handler) {
  widget.setAcceptDrops(true);
  widget.installEventFilter(new FileDropFilter(widget, std::move(handler)));
}
