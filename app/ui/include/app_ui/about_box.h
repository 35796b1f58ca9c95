// TAboutBox: the version dialog, which is also the splash window of the start: it stays above
// the other windows, and four seconds after it first loses the activation (or another window
// shows) it opens the drawing named on the command line and hides.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TTimer;

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  // While the box shows: takes the activation back and, as the splash, arms the timer.
  void FormDeactivate();
  // As the splash: opens the command-line drawing and closes the box.
  void Timer1Timer();
  // The program's version and the current year.
  void FillVersionText();

  QLabel* Version;
  QLabel* Label3;
  QPushButton* OKButton;
  TTimer* Timer1;
  bool SplashMode = true;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // As the splash, left for another window: raised above it; the first time, the timer armed
  // and the version shown.
  void SplashLeft();
};

extern TAboutBox* AboutBox;
