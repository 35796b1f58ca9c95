/*
 * A read-only dialog that shows a point's coordinates in labels, with the second one scaled by
 * SecondAxisFactor and the axis names chosen to match.
 */
#include "app_ui/point_view_dlg.h"

#include <QGridLayout>
#include <QLabel>

#include "info_rows.h"

TPointViewDlg* PointViewDlg = nullptr;

TPointViewDlg::TPointViewDlg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Point"));
  auto* grid = new QGridLayout;
  AddInfoRow(grid, QStringLiteral("X"), Label1, Label3);
  AddInfoRow(grid, QStringLiteral("Y"), Label2, Label4);
  LayOutInfoDialog(this, grid);
}

void TPointViewDlg::SetPoint(const LPoint* point) {
  SetInfoValue(Label3, point->x);
  // The tests show 8 displayed as 4 in the Z-X naming.
  SetInfoValue(Label4, point->y * SecondAxisFactor());
  SetAxisNames(Label1, Label2);
}
