// TFormNurbs: the NURBS dialog ("NubusWeight") that edits one spline's weight and knot lists in
// two grids; modeless and on top.
#pragma once

#include <QDialog>

#include "document/entities.h"
#include "platform_ui/events.h"

class QTableWidget;

class TFormNurbs : public QDialog {
 public:
  explicit TFormNurbs(QWidget* owner = nullptr);

  // Binds the spline, gives it one weight per control point and the clamped uniform knots of
  // its degree unless it has lists of those lengths, fills the grids and clears its computed
  // flag.
  void SetSpline(MSpline* spline);
  // Click in or leaving either grid: the grids' values go back into the bound spline, which
  // is then recomputed and redrawn. A cell without a number shows the conversion error and
  // leaves the spline as it was: no cell is stored.
  void StringGridExit();
  // Lets go of the bound spline and empties the grids; called whenever the drawing changes
  // (opened, undone, entities deleted), so that the dialog never writes into a spline that is
  // gone.
  void ForgetSpline();

  MSpline* Spline = nullptr;
  QTableWidget* StringGrid;   // weights
  QTableWidget* StringGrid1;  // knots
  // Raised after the grids were read into the spline, for the drawing view to redraw.
  TNotifyEvent OnSplineChanged;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialog created at start-up.
extern TFormNurbs* FormNurbs;
