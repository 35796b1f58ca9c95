/*
 * Checks that DragAcceptFiles makes a widget a drop target whose callback gets the local file
 * paths of each drop. Non-file URLs are left out of the list, and a drop with no local file is
 * refused.
 */
#include "platform_ui/file_drop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// Builds the mime data and the event the way a real drag would, and reports whether the widget
// accepted it. DragEnter needs its own event class, while any other type goes through QDropEvent.
bool SendDrop(QWidget& widget, QEvent::Type type, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  if (type == QEvent::DragEnter) {
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
    return event.isAccepted();
  }
  QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, type);
  QCoreApplication::sendEvent(&widget, &event);
  return event.isAccepted();
}

TEST(DragAcceptFiles, HandsOverTheLocalFilesOfEachDrop) {
  QWidget window;
  std::vector<QStringList> drops;
  DragAcceptFiles(window, [&](const QStringList& files) { drops.push_back(files); });
  EXPECT_TRUE(window.acceptDrops());

  const QList<QUrl> files = {QUrl::fromLocalFile("/tmp/a.ncd"), QUrl("https://example.org/x"),
                             QUrl::fromLocalFile("/tmp/\xE6\x97\xA5.ncd")};
  EXPECT_TRUE(SendDrop(window, QEvent::DragEnter, files));
  EXPECT_TRUE(SendDrop(window, QEvent::Drop, files));
  // A drop holding only a remote URL is refused at both stages and never reaches the callback, so
  // drops keeps one entry.
  EXPECT_FALSE(SendDrop(window, QEvent::DragEnter, {QUrl("https://example.org/y")}));
  EXPECT_FALSE(SendDrop(window, QEvent::Drop, {QUrl("https://example.org/y")}));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], (QStringList{"/tmp/a.ncd", QString::fromUtf8("/tmp/\xE6\x97\xA5.ncd")}));
}

}  // namespace
