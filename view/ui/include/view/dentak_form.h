// The pocket calculator dialog: display, key panels, memories, trigonometry in degrees and
// degree-minute-second entry.
#pragma once

#include <QDialog>
#include <vector>

#include "platform_ui/events.h"

class QAction;
class QLabel;
class QMenu;
class TPanel;

// The memory M and the memories of the panels "ma" to "mf"; they last for the program's run.
extern double DentakMemory;
extern double DentakMemoryA;
extern double DentakMemoryB;
extern double DentakMemoryC;
extern double DentakMemoryD;
extern double DentakMemoryE;
extern double DentakMemoryF;

class TFormDentak : public QDialog {
 public:
  explicit TFormDentak(QWidget* owner = nullptr);

  // The display and its menu.
  TPanel* Label1;
  QMenu* PopupMenu1;
  QAction* N1;
  QAction* N2;
  // The indicator ("M", " inv") inside the display, and the code of the last key.
  QLabel* Label2;
  QLabel* Label3;

  TPanel* Pinv;
  TPanel* MemA;
  TPanel* MemB;
  TPanel* MemC;
  TPanel* MemD;
  TPanel* MemE;
  TPanel* MemF;
  TPanel* Pmp;
  TPanel* Pmm;
  TPanel* Pmin;
  TPanel* Pmc;
  TPanel* Pmret;
  TPanel* Psin;
  TPanel* Pcos;
  TPanel* Ptan;
  TPanel* Pcms;
  TPanel* Pxx;
  TPanel* Proot;
  TPanel* Pgak;
  TPanel* PIPow;
  TPanel* Ppow;
  TPanel* P7;
  TPanel* P8;
  TPanel* P9;
  TPanel* Pc;
  TPanel* Pac;
  TPanel* P4;
  TPanel* P5;
  TPanel* P6;
  TPanel* Pkake;
  TPanel* Pwari;
  TPanel* P1;
  TPanel* P2;
  TPanel* P3;
  TPanel* Pp;
  TPanel* Pm;
  TPanel* P0;
  TPanel* Pfugo;
  TPanel* Pdot;
  TPanel* Ppai;
  TPanel* Pret;

  // Pending entries: Ops[k] is the operation between Values[k] and Values[k + 1].
  double Values[8] = {};
  unsigned char Ops[8] = {};
  int Count = 0;
  int DmsStage = 0;
  bool NewEntry = true;
  bool Inverse = false;
  // The display shows a degree-minute-second text; the next key first shows the number again.
  bool ShowPending = false;
  TPanel* HotPanel = nullptr;

  // Every key of the keyboard and of the panels; a consumed key becomes 0.
  void FormKeyPress(QChar& Key);
  void PushButton(QObject* Sender);
  void MemAClick(QObject* Sender);
  void FormKeyDown(int& Key, TShiftState Shift);
  void FormKeyUp(int& Key, TShiftState Shift);
  void FormMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
  void FormMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void N1Click(QObject* Sender);
  void N2Click(QObject* Sender);

  // older code newer.
  double Compute(int code, double newer, double older) const;
  void ClearAll();
  void ShowIndicator();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct PanelKey {
    TPanel* Panel;
    // The key a click sends; 0 for the memory panels.
    char16_t Key;
  };

  void BuildPanels();
  void BuildDisplay();
  TPanel* KeyPanel(QObject* sender) const;
  TPanel* PanelOfVirtualKey(int key) const;
  void SetDisplay(double value);
  bool ReadDisplay(double& value);
  void EnterDigit(char16_t key);
  bool RunKey(char16_t& key, double value);
  void ShowUnaryResult(double result);
  void RunTrigonometry(char16_t key, double value);
  void EnterDms(double value);
  void ShowDms(double value);
  void WorkStack(int code, double value);

  std::vector<PanelKey> PanelKeys;
};
