/*
 * Shows one circle's centre and radius in a modal dialog: the constructor lays out three name and
 * value rows, and SetCircle fills them before the caller shows the dialog.
 */
#include "app_ui/circle_view_dlg.h"

#include <QGridLayout>
#include <QLabel>

#include "info_rows.h"

TCircleViewDlg* CircleViewDlg = nullptr;

TCircleViewDlg::TCircleViewDlg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Circle"));
  auto* grid = new QGridLayout;
  AddInfoRow(grid, QStringLiteral("Z"), Label1, Label4);
  AddInfoRow(grid, QStringLiteral("X"), Label2, Label5);
  AddInfoRow(grid, QStringLiteral("R"), Label3, Label6);
  LayOutInfoDialog(this, grid);
}

// The second coordinate is multiplied by SecondAxisFactor before display, while cx and R are shown
// as stored; Label1 and Label2 are then passed to SetAxisNames.
void TCircleViewDlg::SetCircle(const CIRCLE* circle) {
  SetInfoValue(Label4, circle->cx);
  SetInfoValue(Label5, circle->cy * SecondAxisFactor());
  SetInfoValue(Label6, circle->R);
  SetAxisNames(Label1, Label2);
}
