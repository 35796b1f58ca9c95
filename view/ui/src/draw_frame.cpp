// The drawing frame: set-up, zoom, canvas state, the primitives and the middle-button pan.
#include "view/draw_frame.h"

#include <QVBoxLayout>

#include "fetch_ahead.h"
#include "settings/setting.h"
#include "world_mapping.h"

namespace {

// Design size of the frame.
constexpr int kFrameWidth = 591;
constexpr int kFrameHeight = 318;
// The world canvas reaches this far beyond the frame.
constexpr int kWorldCanvasMargin = 2000;

}  // namespace

// The panel starts with scroll ranges of -1000 to 1000 at position 0, with the left button and
// cash drawing on, and the frame's mouse-down and mouse-move handlers are stored on the panel.
TDrawFrame::TDrawFrame(QWidget* owner)
    : QWidget(owner), DrawBox1(new TDrowPanel(this)), WorldCanvas(std::make_unique<TRealCanvas>()) {
  resize(kFrameWidth, kFrameHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(DrawBox1);
  DrawBox1->SetXMin(-1000);
  DrawBox1->SetXMax(1000);
  DrawBox1->SetYMin(-1000);
  DrawBox1->SetYMax(1000);
  DrawBox1->SetXPos(0);
  DrawBox1->SetYPos(0);
  DrawBox1->SetDScall(1);
  DrawBox1->SetPScall(1);
  DrawBox1->SetScall(1);
  DrawBox1->SetScallLenge(1.2);
  DrawBox1->SetMouseUse(true);
  DrawBox1->SetButton(mbLeft);
  DrawBox1->SetCashDraw(true);
  DrawBox1->OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { FrameMouseDown(sender, button, shift, x, y); };
  DrawBox1->OnMouseMove = [this](QObject* sender, TShiftState shift, int x, int y) {
    FrameMouseMove(sender, shift, x, y);
  };
  // ReadState copies the panel's handlers onto the inner box at the moment it runs, so the two
  // handlers above must be set before this call.
  DrawBox1->ReadState();
}

TDrawFrame::~TDrawFrame() = default;

TCanvas* TDrawFrame::CurrentCanvas() const {
  // Output mode 1 with a world canvas targets the world canvas bitmap; every other case targets
  // the box's current surface, CashBitmap or widget.
  if (OutputMode == 1 && WorldCanvas) {
    return WorldCanvas->Bitmap->Canvas();
  }
  return DrawBox1->DrawBox->DrawCanvas;
}

// Scales and the zoom step are taken from the settings, and the origin is put at the panel's
// centre before the box is reset.
void TDrawFrame::InitDrawFrame() {
  DrawBox1->SetPScall(SysSetting.PrinterScall);
  DrawBox1->SetDScall(SysSetting.DisplayScall);
  DrawBox1->SetScallLenge(SysSetting.scallleng);
  DrawBox1->SetOrigin(TPoint(DrawBox1->width() / 2, DrawBox1->height() / 2));
  // The right button becomes the band button, and per TDrawBox::MouseDown a right press also sets
  // the click-pan state.
  DrawBox1->SetButton(mbRight);
  DrawBox1->Init();
  // The default colours come from the widget's own canvas, not from the CashBitmap.
  const TCanvas* window = DrawBox1->DrawBox->Canvas();
  DefaultPenColor = window->Pen.Color;
  DefaultBrushColor = window->Brush.Color;
  DefaultFontColor = window->Font.Color;
  if (WorldCanvas) {
    // The world canvas is made 2000 pixels wider and taller than the frame.
    WorldCanvas->Resize(width() + kWorldCanvasMargin, height() + kWorldCanvasMargin);
    WorldCanvas->SetDispScall(SysSetting.DisplayScall);
    WorldCanvas->SetOriginCenter();
  }
  // Saving last means a restore straight after set-up returns to these colours.
  SaveCanvasState();
}

void TDrawFrame::ZoomIn() {
  DrawBox1->Zoomup();
  // The world canvas's Scall follows the box's after each step so that both outputs draw at one
  // zoom.
  WorldCanvas->SetScall(DrawBox1->GetScall());
}

void TDrawFrame::ZoomOut() {
  DrawBox1->Zoomdown();
  WorldCanvas->SetScall(DrawBox1->GetScall());
}

void TDrawFrame::SetOutputMode(int mode) {
  // Mode 1 sends every primitive below to the world canvas and marks that canvas as drawn; any
  // other value sends them to the panel or its box.
  OutputMode = mode;
  if (mode == 1 && WorldCanvas) {
    WorldCanvas->Drawn = true;
  }
}

void TDrawFrame::SaveCanvasState() {
  // State is saved from whichever canvas CurrentCanvas returns now, and RestoreCanvasState writes
  // to whichever it returns then, so switching output mode in between moves the state to the other
  // canvas.
  const TCanvas* canvas = CurrentCanvas();
  SavedPenColor = canvas->Pen.Color;
  SavedBrushColor = canvas->Brush.Color;
  SavedPenWidth = canvas->Pen.Width;
  SavedPenStyle = canvas->Pen.Style;
  SavedFontColor = canvas->Font.Color;
}

void TDrawFrame::RestoreCanvasState() {
  TCanvas* canvas = CurrentCanvas();
  canvas->Pen.Color = SavedPenColor;
  canvas->Brush.Color = SavedBrushColor;
  canvas->Pen.Width = SavedPenWidth;
  canvas->Pen.Style = SavedPenStyle;
  canvas->Font.Color = SavedFontColor;
}

void TDrawFrame::RestoreDrawColor() {
  TCanvas* canvas = CurrentCanvas();
  // Only the colours return to the InitDrawFrame defaults; pen width and style stay as they are.
  canvas->Pen.Color = DefaultPenColor;
  canvas->Brush.Color = DefaultBrushColor;
  canvas->Font.Color = DefaultFontColor;
}

// Each primitive chooses its target by OutputMode alone; some go through the panel and the text
// and lookup calls through its inner box.
void TDrawFrame::PSet(const LPoint& p, double r, bool fill) {
  if (OutputMode == 1) {
    WorldCanvas->PSet(p, r, fill);
  } else {
    DrawBox1->PSet(p, r, fill);
  }
}

void TDrawFrame::Line(const LPoint& a, const LPoint& b) {
  if (OutputMode == 1) {
    WorldCanvas->Line(a, b);
  } else {
    DrawBox1->Line(a, b);
  }
}

void TDrawFrame::Circle(const LPoint& c, double r) {
  if (OutputMode == 1) {
    WorldCanvas->Circle(c, r);
  } else {
    DrawBox1->Circle(c, r);
  }
}

void TDrawFrame::Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  if (OutputMode == 1) {
    WorldCanvas->Arc(c, r, ps, pe);
  } else {
    DrawBox1->Arc(c, r, ps, pe);
  }
}

void TDrawFrame::GetNowPoint(const TPoint& pixel, LPoint* out) const {
  if (OutputMode == 1) {
    WorldCanvas->GetNowPoint(pixel, out);
  } else {
    DrawBox1->GetNowPoint(pixel, out);
  }
}

void TDrawFrame::GetDispPoint(const LPoint& p, TPoint* out) {
  if (OutputMode == 1) {
    WorldCanvas->GetDispPoint(p, out);
  } else {
    DrawBox1->DrawBox->GetDispPoint(p, out);
  }
}

void TDrawFrame::TextOut(const LPoint& p, const char* text, const char* face) {
  if (OutputMode == 1) {
    WorldCanvas->TextOutA(p, text, face);
  } else {
    DrawBox1->DrawBox->TextOutA(p, text, face);
  }
}

double TDrawFrame::AngleTextWidth(double angle, const std::string& text, double height,
                                  const char* face) {
  if (OutputMode == 1) {
    return WorldCanvas->AngleTextWidth(angle, text, height, face);
  }
  return DrawBox1->DrawBox->AngleTextWidth(angle, text, height, face);
}

void TDrawFrame::AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                              const char* face) {
  if (OutputMode == 1) {
    WorldCanvas->AngleTextOut(p, angle, text, height, face);
  } else {
    DrawBox1->DrawBox->AngleTextOut(p, angle, text, height, face);
  }
}

void TDrawFrame::PolyLine(const LPoint* pts, int n) {
  if (OutputMode == 1) {
    WorldCanvas->PolyLine(pts, n);
  } else {
    DrawBox1->PolyLine(pts, n);
  }
}

void TDrawFrame::Bezier(const LPoint& start, const LPoint& control1, const LPoint& control2,
                        const LPoint& end) {
  if (OutputMode == 1) {
    WorldCanvas->Bezier(start, control1, control2, end);
  } else {
    DrawBox1->Bezier(start, control1, control2, end);
  }
}

void TDrawFrame::DrawMPoint(const LPoint& p) {
  // Most points drawn are a document's point records.
  FetchAhead(sizeof(MPoint), p.x);
  // Radius and fill for every point come from the settings.
  PSet(p, SysSetting.poinradus, SysSetting.pointfill);
}

void TDrawFrame::CopyFromWorldCanvas(const TRect& dest, const TRect& source) {
  if (WorldCanvas) {
    // In mode 1 the destination is the world canvas itself, so the copy stays within that bitmap.
    CurrentCanvas()->CopyRect(dest, *WorldCanvas->Bitmap->Canvas(), source);
  }
}

void TDrawFrame::FrameMouseDown(QObject*, TMouseButton, TShiftState, int x, int y) {
  // The press position is the starting point for a middle-button drag.
  LastMouseX = x;
  LastMouseY = y;
}

void TDrawFrame::FrameMouseMove(QObject*, TShiftState shift, int x, int y) {
  if (!shift.Contains(ssMiddle)) {
    return;
  }
  const TPoint origin = DrawBox1->GetOrigin();
  // The origin moves by the mouse delta since the last event; with origin (200,150) and a move
  // from (10,10) to (15,8), the new origin is (205,148). Offset and the scroll bars are left
  // unchanged.
  DrawBox1->SetOrigin(TPoint(ClampedPixelSum(origin.x, (long long)x - LastMouseX),
                             ClampedPixelSum(origin.y, (long long)y - LastMouseY)));
  LastMouseX = x;
  LastMouseY = y;
  DrawBox1->DrawBox->Invalidate();
}
