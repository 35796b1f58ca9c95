/*
 * Helpers that drive the path tab's frame as a user would and read back what it paints. The
 * constructor sets display settings and shows the frame. Bind hands the frame the fixture's
 * drawing, paths and hole job. The mouse helpers turn a drawing point into a pixel through the
 * draw frame and then call the frame's own mouse handlers with it. The colour helpers sample the
 * drawing box's image at such pixels. Processing pending events after showing and binding lets
 * layout and painting finish before a test looks at pixels.
 */
#include "path_tab_fixture.h"

#include <QApplication>
#include <QListWidget>

#include "platform/fixed_field.h"
#include "test_support_ui/pixel_counts.h"
#include "view/draw_frame.h"

PathTab::PathTab() {
  SysSetting.DisplayScall = 1;
  SysSetting.matorix = 0;
  SysSetting.bkgrand = clWhite;
  SysSetting.clipwidth = 4;
  SysSetting.poinradus = 1;
  // Processing events here lets the frame's first layout and paint finish at this size before any
  // test maps points to pixels.
  Frame.resize(1000, 800);  // the drawing keeps its room below the wrapped tool bars
  Frame.show();
  QApplication::processEvents();
}

void PathTab::Bind() {
  Frame.InitFromData(&Cal, &Now, &Stock, &Offset, &Work);
  // Binding repaints the drawing, and processing events lets that repaint land in the image before
  // tests sample it.
  QApplication::processEvents();
}

TPoint PathTab::PixelOf(double x, double y) {
  TPoint pixel;
  Frame.DrawFrame1->GetDispPoint(LPoint(x, y), &pixel);
  return pixel;
}

void PathTab::MoveTo(double x, double y, TShiftState shift) {
  const TPoint pixel = PixelOf(x, y);
  // The move carries the shift state so tests can hold keys while hovering; each click helper
  // moves first so the frame's cursor matches the press.
  Frame.DrawBox1MouseMove(nullptr, shift, pixel.x, pixel.y);
}

void PathTab::ClickAt(double x, double y) {
  MoveTo(x, y);
  const TPoint pixel = PixelOf(x, y);
  // The order is press, click, release, as the drawing box delivers them: the press carries ssLeft
  // and the release carries no buttons.
  Frame.DrowPanel1MouseDown(nullptr, mbLeft, {ssLeft}, pixel.x, pixel.y);
  Frame.DrawBox1Click(nullptr);
  Frame.DrawBox1MouseUp(nullptr, mbLeft, {}, pixel.x, pixel.y);
}

void PathTab::RightClickAt(double x, double y) {
  MoveTo(x, y);
  const TPoint pixel = PixelOf(x, y);
  // A right press and release send no Click, so only the press and release handlers see the right
  // button.
  Frame.DrowPanel1MouseDown(nullptr, mbRight, {ssRight}, pixel.x, pixel.y);
  Frame.DrawBox1MouseUp(nullptr, mbRight, {}, pixel.x, pixel.y);
}

const QImage& PathTab::Image() {
  return Frame.DrawFrame1->DrawBox1->DrawBox->Image();
}

TColor PathTab::ColourAt(double x, double y) {
  const TPoint pixel = PixelOf(x, y);
  return FromRgb32(Image().pixel(pixel.x, pixel.y));
}

int PathTab::CountNear(double x, double y, int reach, TColor colour) {
  const TPoint pixel = PixelOf(x, y);
  // The square is centred on the point's pixel with a side of 2 * reach + 1, so a reach of 9
  // counts a 19 by 19 pixel patch.
  return CountPixels(Image(), QRect(pixel.x - reach, pixel.y - reach, 2 * reach + 1, 2 * reach + 1),
                     colour);
}

std::vector<std::string> PathTab::Rows(const QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) {
    rows.push_back(list.item(i)->text().toStdString());
  }
  return rows;
}

void PathTab::AddBlock(const TRIMLINE& block, const char* label) {
  // The block is copied so the label is set on the stored block only and the caller's block is
  // left as it was.
  TRIMLINE labelled = block;
  CopyField(labelled.Label, label);
  Now.AddTrimLine(labelled);
}
