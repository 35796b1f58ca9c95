#include "app_ui/about_box.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_ui/data_module.h"
#include "platform_ui/device_info.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/timer.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner),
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
