// The stroke-text commands: the stroke-text dialog's preview, commit and cancel, and text entities
// turned into stroke segments.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "document/element_tests.h"
#include "platform/fixed_field.h"
#include "platform/paths.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/number_field.h"
#include "plotting_ui/plot_frame.h"
#include "pocketing/stroke_text.h"
#include "pocketing_ui/strok_text_form.h"
#include "view/draw_frame.h"

namespace {

// The stroke font's file name, looked for in the executable's directory.
constexpr char kStrokeFontFile[] = "KST32B.TXT";

}  // namespace

std::string TPlotFrame::StrokeFontPath() const {
  return ExeDir + kStrokeFontFile;
}

// Returns false after an error box when the font file is missing, so each caller stops at that
// point.
bool TPlotFrame::StrokeFontFound() const {
  if (FileExists(StrokeFontPath())) {
    return true;
  }
  MessageBox(QStringLiteral("KST32B.TXTがみつかりません"), QStringLiteral("error"), MB_OK);
  return false;
}

// With the font missing, the button is unchecked again so it does not stay down with no dialog;
// otherwise its checked state shows or closes the dialog.
void TPlotFrame::VectorTextBuildClick(QObject*) {
  if (!StrokeFontFound()) {
    VectorTextBuild->setChecked(false);
    return;
  }
  if (StrokTextForm == nullptr) {
    return;
  }
  if (VectorTextBuild->isChecked()) {
    StrokTextForm->show();
  } else {
    StrokTextForm->close();
  }
}

void TPlotFrame::SetStrokeTextPosition(const LPoint& point) {
  if (StrokTextForm != nullptr) {
    StrokTextForm->SetPosition(point);
  }
}

bool TPlotFrame::LoadStrokeText(const MText& text) {
  // The && chain stops at the first failure, so an unbound tab shows no font error. Success needs
  // StrokeTextToPlot to return kStrokeTextDone, and the strokes are placed from the path's start
  // point.
  const bool loaded =
      IsBound() && StrokeFontFound() &&
      StrokeTextToPlot(TextLines, text, StrokeFontPath(), NowPlot->StarPoint) == kStrokeTextDone;
  // What an earlier text left must not stand for this one.
  if (!loaded) {
    EmptyStrokePreview();
  }
  return loaded;
}

void TPlotFrame::EmptyStrokePreview() {
  TextLines.Lines.Clear();
  // The blocks and the Failed count are reset together, so no later draw or commit sees a stale
  // preview.
  TextLines.Failed = 0;
}

void TPlotFrame::PreviewStrokeText(MText& text) {
  LoadStrokeText(text);
  DrawAll(0);
}

void TPlotFrame::AppendStrokePreview() {
  for (int i = 0; i < TextLines.Lines.Count; ++i) {
    NowPlot->AddTrimLine(TextLines.Lines.Data[i]);
  }
  // Trim mode makes the redraw show the appended blocks; the preview is then emptied, so a second
  // commit adds nothing.
  NowPlot->Mode = PlotModeTrim;
  EmptyStrokePreview();
}

void TPlotFrame::CommitStrokeText() {
  if (!IsBound()) {
    return;
  }
  AppendStrokePreview();
  FillLists();
  DrawAll(0);
}

void TPlotFrame::CancelStrokeText() {
  EmptyStrokePreview();
  VectorTextBuild->setChecked(false);
  DrawAll(0);
}

bool TPlotFrame::IsPointOnText(const MText& text, const LPoint& point) {
  // The box reaches as far as the text is drawn: readers leave its length at a default.
  MText drawn = text;
  // For example, a stored length of 0 with a drawn width of 42 gives a box 42 long, while a larger
  // stored length is kept.
  drawn.Length = std::max(text.Length,
                          DrawFrame1->AngleTextWidth(text.Angle, std::string(FieldText(text.Text)),
                                                     text.Height, text.Font));
  return IsPointInText(drawn, point, nullptr, nullptr);
}

void TPlotFrame::TextToStrokeText(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  // Every text whose box holds the point is converted and appended, so overlapping texts all turn
  // into strokes.
  for (int i = 0; i < NowCal->Texts.Count; ++i) {
    const MText& text = NowCal->Texts.Data[i];
    if (!IsPointOnText(text, point)) {
      continue;
    }
    int32_t spacing = 0;
    // A width field that is not an integer stops the loop, and texts already converted stay in the
    // path.
    if (!IntegerOfField(TextWidthEdit->text(), spacing)) {
      break;
    }
    MText request = text;
    request.Length = spacing;
    request.Flag = CKTextMono->isChecked() ? 1 : 0;
    // A failed conversion empties the preview and skips this text; the loop goes on.
    if (LoadStrokeText(request)) {
      AppendStrokePreview();
    }
  }
  FillLists();
  DrawAll(0);
}
