/*
 * A dialog that shows one LINE: its slope, intercept, A, B and C coefficients, its angle in
 * degrees, its x crossing, and its start and end points in two groups. SetLine fills every value
 * label, and the point captions and the scaling of the second coordinate follow SysSetting.
 */
#include "app_ui/line_view_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "info_rows.h"

TLineViewDlg* LineViewDlg = nullptr;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A captioned group of the two coordinates of an end point.
QGroupBox* PointGroup(const QString& caption, QLabel*& name1, QLabel*& value1, QLabel*& name2,
                      QLabel*& value2) {
  auto* box = new QGroupBox(caption);
  auto* grid = new QGridLayout(box);
  AddInfoRow(grid, QStringLiteral("X"), name1, value1);
  AddInfoRow(grid, QStringLiteral("Y"), name2, value2);
  return box;
}

}  // namespace

TLineViewDlg::TLineViewDlg(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("LineViewDlg"));
  auto* grid = new QGridLayout;
  Label6 = AddInfoRow(grid, QStringLiteral("bend"));
  Label7 = AddInfoRow(grid, QStringLiteral("ynode"));
  Label8 = AddInfoRow(grid, QStringLiteral("a"));
  Label9 = AddInfoRow(grid, QStringLiteral("b"));
  Label10 = AddInfoRow(grid, QStringLiteral("c"));
  Label13 = AddInfoRow(grid, QStringLiteral("degry"));
  Label14 = AddInfoRow(grid, QStringLiteral("xnode"));
  const int row = grid->rowCount();
  // Each point group spans both columns below the seven info rows. Label19 and Label21 hold the
  // start point's first axis name and value, and Label20 and Label22 hold its second.
  grid->addWidget(PointGroup(QStringLiteral("PS"), Label19, Label21, Label20, Label22), row, 0, 1,
                  2);
  grid->addWidget(PointGroup(QStringLiteral("PE"), Label15, Label17, Label16, Label18), row + 1, 0,
                  1, 2);
  LayOutInfoDialog(this, grid);
}

void TLineViewDlg::SetLine(const LINE* line) {
  SetInfoValue(Label6, line->Slope);
  SetInfoValue(Label7, line->Intercept);
  SetInfoValue(Label8, line->A);
  SetInfoValue(Label9, line->B);
  SetInfoValue(Label10, line->C);
  SetInfoValue(Label21, line->Ps.x);
  SetInfoValue(Label17, line->Pe.x);
  // The slope is turned into degrees through atan, so the result lies between -90 and 90. For
  // example, a slope of 1 gives 45.
  SetInfoValue(Label13, std::atan(line->Slope) * 180 / kPi);
  // This is the x where the line meets y = 0, which comes to -C/A because the B term is multiplied
  // by 0. For example, A = 2 and C = -6 give 3. When A is 0, the dialog shows 0.
  SetInfoValue(Label14, line->A != 0 ? ZeroSnap((-line->B * 0 - line->C) / line->A) : 0.0);
  SetAxisNames(Label19, Label20);
  SetAxisNames(Label15, Label16);
  SetInfoValue(Label22, line->Ps.y * SecondAxisFactor());
  SetInfoValue(Label18, line->Pe.y * SecondAxisFactor());
}
