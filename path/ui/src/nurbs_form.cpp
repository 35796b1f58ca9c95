/*
 * Edits a spline's NURBS weights and knots in two grids. SetSpline makes both lists the lengths
 * the point count and degree call for, then fills the grids. Each click in a grid, and each loss
 * of focus, reads both grids back through StringGridExit. Both grids are converted in full before
 * either list is touched; the values are then stored over the front of the lists, the spline's
 * computed points are marked not ready, and OnSplineChanged asks the view to redraw. ForgetSpline
 * drops the binding and shrinks the grids to their single first row.
 */
#include "path_ui/nurbs_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "curves/ipol.h"
#include "platform_ui/float_text.h"
#include "platform_ui/number_field.h"

TFormNurbs* FormNurbs = nullptr;

namespace {

QTableWidget* MakeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(1, 2, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  return grid;
}

void SetCell(QTableWidget* grid, int column, int row, const QString& text) {
  grid->setItem(row, column, new QTableWidgetItem(text));
}

QString Cell(const QTableWidget* grid, int column, int row) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item != nullptr ? item->text() : QString();
}

// A header row with the caption in column 1, then one row per value: its number and the value.
void FillGrid(QTableWidget* grid, const QString& caption, const LDatas& values) {
  // clearContents keeps the row count, so the rows are set again: one caption row plus one row per
  // value.
  grid->clearContents();
  grid->setRowCount(values.Count + 1);
  SetCell(grid, 1, 0, caption);
  for (int i = 0; i < values.Count; ++i) {
    SetCell(grid, 0, i + 1, QString::number(i + 1));
    SetCell(grid, 1, i + 1, FloatToStr(values.Data[i]));
  }
}

// Column 1 of the value rows, in order; false, with the conversion error shown, at the first
// cell without a number.
bool ConvertGrid(const QTableWidget* grid, std::vector<double>& values) {
  values.clear();
  // Row 0 holds the caption, so the values start at row 1. An empty cell holds no number and stops
  // the conversion.
  for (int row = 1; row < grid->rowCount(); ++row) {
    double value = 0;
    if (!NumberOfField(Cell(grid, 1, row), value)) {
      return false;
    }
    values.push_back(value);
  }
  return true;
}

// The grid's values over the front of the list, which grows to hold them all.
void StoreValues(const std::vector<double>& values, LDatas& list) {
  // Stored values overwrite the list in place and the list never shrinks, so a list longer than
  // the grid keeps its tail.
  for (size_t i = 0; i < values.size(); ++i) {
    if (int(i) < list.Count) {
      list.Data[i] = values[i];
    } else {
      list.Add(values[i]);
    }
  }
}

void Fill(LDatas& values, int count, double value) {
  for (int i = 0; i < count; ++i) {
    values.Add(value);
  }
}

}  // namespace

TFormNurbs::TFormNurbs(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("NubusWeight"));
  // Stays on top and is modeless, so the drawing can still be used while the grids are open.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  StringGrid = MakeGrid(this);
  StringGrid1 = MakeGrid(this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(StringGrid);
  layout->addWidget(StringGrid1);
  for (QTableWidget* grid : {StringGrid, StringGrid1}) {
    connect(grid, &QTableWidget::cellClicked, this, [this] { StringGridExit(); });
    // The filter catches focus leaving each grid, so moving out of a grid also stores its values.
    grid->installEventFilter(this);
  }
}

void TFormNurbs::SetSpline(MSpline* spline) {
  Spline = spline;
  if (spline == nullptr) {
    return;
  }
  const int n = spline->Spline::Points.Count;
  // Any mismatch in count resets every weight to 1; for example, 4 points with 3 weights get four
  // weights of 1.
  if (spline->Weights.Count != n) {
    spline->Weights.Clear();
    Fill(spline->Weights, n, 1.0);
  }
  FillGrid(StringGrid, QStringLiteral("weight"), spline->Weights);
  // A degree beyond the point count (or below 0) gives no more knots than a degree of n would.
  const double degree =
      std::isfinite(spline->BDegree) ? std::clamp(spline->BDegree, 0.0, double(n)) : 0;
  // For example, 4 points of degree 3 give order 4 and last 1, so 8 knots: three zeros, then 0 and
  // 1, then three ones, which is 0,0,0,0,1,1,1,1.
  const int order = TruncToInt(degree + 1);
  const int last = TruncToInt(n - degree);
  const int knots = last + 2 * order - 1;
  if (spline->Knots.Count != knots) {
    spline->Knots.Clear();
    Fill(spline->Knots, order - 1, 0.0);
    for (int i = 0; i <= last; ++i) {
      spline->Knots.Add(double(i));
    }
    Fill(spline->Knots, order - 1, double(last));
  }
  FillGrid(StringGrid1, QStringLiteral("knot"), spline->Knots);
  // Marks the computed points as not ready, so the spline is computed again with the new lists.
  spline->Points.Ready = 0;
}

void TFormNurbs::StringGridExit() {
  if (Spline == nullptr) {
    return;
  }
  std::vector<double> weights;
  std::vector<double> knots;
  // Both grids are converted before either list is stored, so a bad knot cell leaves the weights
  // unchanged too.
  if (!ConvertGrid(StringGrid, weights) || !ConvertGrid(StringGrid1, knots)) {
    return;
  }
  StoreValues(weights, Spline->Weights);
  StoreValues(knots, Spline->Knots);
  Spline->Points.Ready = 0;
  // Raised only after a store that succeeded.
  if (OnSplineChanged) {
    OnSplineChanged(this);
  }
}

void TFormNurbs::ForgetSpline() {
  Spline = nullptr;
  for (QTableWidget* grid : {StringGrid, StringGrid1}) {
    grid->clearContents();
    // One row remains, the shape MakeGrid first gives each grid.
    grid->setRowCount(1);
  }
}

bool TFormNurbs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && (watched == StringGrid || watched == StringGrid1)) {
    StringGridExit();
  }
  return QDialog::eventFilter(watched, event);
}
