#include "app_ui/about_box.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app_ui/data_module.h"
#include "platform_ui/device_info.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/timer.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint),
      Version(new QLabel(QStringLiteral("Version 3.0"), this)),
      Label3(new QLabel(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      Timer1(new TTimer(this)) {
  setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  auto* layout = new QVBoxLayout(this);
  auto* product = new QLabel(QStringLiteral("Vextral3"), this);
  QFont large = product->font();
  large.setPointSize(large.pointSize() * 2);
  product->setFont(large);
  layout->addWidget(product);
  layout->addWidget(new QLabel(QStringLiteral("NC programs from drawing coordinates"), this));
  layout->addWidget(Version);
  layout->addWidget(Label3);
  layout->addWidget(OKButton);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { done(mrOk); });
  Timer1->SetInterval(4000);
  Timer1->OnTimer = [this](QObject*) { Timer1Timer(); };
  qApp->installEventFilter(this);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Another window showing takes the activation from the splash. Without a window manager no
  // deactivation is reported and the new window would cover the splash, so the splash counts
  // itself left once that window is on screen.
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    QTimer::singleShot(0, this, [this] {
      if (isVisible() && SplashMode) {
        SplashLeft();
      }
    });
  }
  return QDialog::eventFilter(watched, event);
}

bool TAboutBox::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    FormDeactivate();
  }
  return QDialog::event(event);
}

void TAboutBox::FormDeactivate() {
  if (!isVisible()) {
    return;
  }
  activateWindow();
  if (SplashMode) {
    SplashLeft();
  }
}

void TAboutBox::SplashLeft() {
  // Raised as well: without a window manager nothing else keeps it above the new window.
  raise();
  // Once: a failure box of the version text is a window showing, and would come back here.
  if (!Timer1->Enabled()) {
    Timer1->SetEnabled(true);
    FillVersionText();
  }
}

void TAboutBox::Timer1Timer() {
  Timer1->SetEnabled(false);
  if (!SplashMode) {
    return;
  }
  SplashMode = false;
  qApp->removeEventFilter(this);
  DataModule1->OpenCommandLineFile();
  close();
}

void TAboutBox::FillVersionText() {
  const QString version = ProgramVersionText();
  if (version == QStringLiteral("-")) {
    MessageBox(QStringLiteral("FindResourceに失敗！"), QStringLiteral("ver"), MB_OK);
    return;
  }
  Version->setText(QStringLiteral("Version ") + version);
  Label3->setText(QString::number(QDate::currentDate().year()));
}
