// The hole-position tab: controls, binding, the lists, drawing and the view commands.
#include "holes_ui/ana_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/number_text.h"
#include "platform_ui/number_field.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/tool_bar.h"
#include "platform_ui/tool_button.h"
#include "settings/setting.h"
#include "view/draw_frame.h"
#include "view/view_fit.h"

namespace {

// The drawing's own entities are drawn in this grey, while the selected machining's positions use
// SysSetting.buf.
constexpr TColor kSilver = 0xC0C0C0;

}  // namespace

TAnaFrame::TAnaFrame(QWidget* owner) : QWidget(owner) {
  BuildControls();
  ConnectHandlers();
  OpenDialog1.InitialDir = QStringLiteral(".");
}

void TAnaFrame::BuildControls() {
  auto* toolBar1 = new TToolBar(this);
  ToolButton1 = AddToolButton(toolBar1, QStringLiteral("開く"));
  ToolButton8 = AddToolButton(toolBar1, QStringLiteral("ワークリストの読込み"));
  ToolButton12 = AddToolButton(toolBar1, QStringLiteral("ワークリストの保存"));
  ToolButton2 = AddToolButton(toolBar1, QStringLiteral("プログラムの出力"));
  toolBar1->addSeparator();
  ToolButton4 = AddToolButton(toolBar1, QStringLiteral("初期状態"));
  ToolButton5 = AddToolButton(toolBar1, QStringLiteral("拡大"));
  ToolButton6 = AddToolButton(toolBar1, QStringLiteral("縮小"));
  ToolButton10 = AddToolButton(toolBar1, QStringLiteral("Fit"));
  toolBar1->addSeparator();
  CircleClip = AddToolButton(toolBar1, QStringLiteral("円も選択"), true);
  CircleClip->setChecked(true);
  GroupObjSelect = AddToolButton(toolBar1, QStringLiteral("グループの円,点も選択"), true);
  toolBar1->addSeparator();
  ToolButton15 = AddToolButton(toolBar1, QStringLiteral("出力パラメータ"));
  ToolButton16 = AddToolButton(toolBar1, QStringLiteral("選択解除"));

  auto* panel2 = new QSplitter(Qt::Vertical);
  panel2->setMinimumWidth(137);
  ListBox2 = new QListWidget(panel2);
  auto* panel3 = new QWidget(panel2);
  Edit1 = new QLineEdit(panel3);
  Edit1->setToolTip(QStringLiteral("サブプロナンバー"));
  ListBox1 = new QListWidget(panel3);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(new QLabel(QStringLiteral("No"), panel3));
  numberRow->addWidget(Edit1);
  auto* panel3Layout = new QVBoxLayout(panel3);
  panel3Layout->setContentsMargins(0, 0, 0, 0);
  panel3Layout->addLayout(numberRow);
  panel3Layout->addWidget(ListBox1);

  DrawFrame = new TDrawFrame;
  DrawFrame->DrawBox1->SetCashDraw(false);
  auto* body = new QSplitter(this);
  body->addWidget(panel2);
  body->addWidget(DrawFrame);
  body->setStretchFactor(1, 1);
  // Five status panels; panel 2 shows the zoom through ShowScall.
  StatusBar1 = new TStatusBar({50, 150, 100, 100, 50}, true, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolBar1);
  layout->addWidget(body, 1);
  layout->addWidget(StatusBar1);
}

void TAnaFrame::ConnectHandlers() {
  const auto bind = [this](QToolButton* button, std::function<void()> handler) {
    // The handler is captured by value, so it outlives the bind helper.
    connect(button, &QToolButton::clicked, this, [handler] { handler(); });
  };
  for (QToolButton* button : {ToolButton4, ToolButton5, ToolButton6}) {
    // The three view buttons share PaintBoxDisp, which tells them apart by the sender pointer.
    bind(button, [this, button] { PaintBoxDisp(button); });
  }
  bind(ToolButton10, [this] { ToolButton10Click(); });
  bind(ToolButton15, [this] { ToolButton15Click(); });
  bind(ToolButton16, [this] { ToolButton16Click(); });
  bind(ToolButton8, [this] { ToolButton8Click(); });
  // The save button ToolButton12 runs ToolButton11Click.
  bind(ToolButton12, [this] { ToolButton11Click(); });
  bind(ToolButton2, [this] { PlotOutButtonClick(); });
  connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });

  TDrowPanel* panel = DrawFrame->DrawBox1;
  panel->OnClick = [this](QObject*) { DrowPanel1Click(); };
  panel->OnDblClick = [this](QObject*) { DrowPanel1DblClick(); };
  panel->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int x, int y) {
    DrawFrame1DrawBox1MouseDown(x, y);
  };
  panel->OnMouseMove = [this](QObject*, TShiftState shift, int x, int y) {
    DrowPanel1MouseMove(shift, x, y);
  };
  panel->OnMouseUp = [this](QObject*, TMouseButton button, TShiftState, int, int) {
    DrowPanel1MouseUp(button);
  };
  // Painting and both scroll bars end in a full redraw, and DrawAll's Drawing flag stops a nested
  // one.
  panel->OnPaint = [this](QObject*) { DrawAll(); };
  panel->OnHScroll = [this](QObject*, TScrollCode, int&) { DrawAll(); };
  panel->OnVScroll = [this](QObject*, TScrollCode, int&) { DrawAll(); };
  panel->ReadState();
}

void TAnaFrame::InitFromData(TCal* cal, WORK* work) {
  NowCal = cal;
  Work = work;
  TDrowPanel* panel = DrawFrame->DrawBox1;
  panel->SetPScall(SysSetting.PrinterScall);
  panel->SetDScall(SysSetting.DisplayScall);
  panel->SetScallLenge(SysSetting.scallleng);
  // The origin is the panel's centre, from its size at the time of binding.
  panel->SetOrigin(TPoint(panel->width() / 2, panel->height() / 2));
  panel->SetButton(mbRight);
  DrawFrame->InitDrawFrame();
  ShowScall();
  // This placeholder stays until a click on a machining shows its call number.
  Edit1->setText(QStringLiteral("選択されていません"));
}

void TAnaFrame::ShowScall() {
  // The zoom is shown with four decimals: a scale of 2.5 shows "scall 2.5000".
  StatusBar1->SetPanelText(
      2, QString::fromStdString(FormatText("scall %.04lf", DrawFrame->DrawBox1->GetScall())));
}

void TAnaFrame::UpdatePickTolerance() {
  // Turns the pick width from screen units into drawing units: a clipwidth of 6 at scale 3 gives a
  // tolerance of 2.
  PickTolerance = SysSetting.clipwidth / DrawFrame->DrawBox1->GetScall();
}

void TAnaFrame::RefreshAll() {
  FillHoleList();
  DrawAll();
}

void TAnaFrame::ZoomStep(int delta) {
  if (delta < 0) {
    DrawFrame->ZoomOut();
  } else {
    DrawFrame->ZoomIn();
  }
  ShowScall();
}

int TAnaFrame::SelectedHole() const {
  const int entry = ListBox2->currentRow();
  if (Work == nullptr || entry < 0 || entry >= static_cast<int>(HoleMap.size())) {
    return -1;
  }
  // The mapped index is checked against the job, since machinings can be removed after the list
  // was filled; such an entry counts as no selection.
  return HoleMap[entry] < Work->Holes.Items.Count ? HoleMap[entry] : -1;
}

void TAnaFrame::FillHoleList() {
  int selected = ListBox2->currentRow();
  // No list signals fire while the list is rebuilt.
  const QSignalBlocker block(ListBox2);
  ListBox2->clear();
  HoleMap.clear();
  const int count = Work != nullptr ? Work->Holes.Items.Count : 0;
  for (int i = 0; i < count; ++i) {
    const THOLE& hole = Work->Holes.Items.Data[i];
    if (hole.Checked) {
      ListBox2->addItem(ToUnicode(hole.Drilling.Name));
      HoleMap.push_back(i);
    }
  }
  // The old row is kept when it still exists. With no selection the first entry is taken, and a
  // row past the new end becomes none: row 3 with two checked machinings left gives -1.
  if (ListBox2->count() > 0 && selected == -1) {
    selected = 0;
  }
  ListBox2->setCurrentRow(selected < ListBox2->count() ? selected : -1);
  // The position list always belongs to the selected machining.
  FillPointList();
}

void TAnaFrame::FillPointList() {
  ClearPointList();
  const int index = SelectedHole();
  if (index < 0) {
    return;
  }
  // Names are listed in Points order, so row i of ListBox1 is position i.
  const MARRY<LPoint>& points = Work->Holes.Items.Data[index].Points;
  for (int i = 0; i < points.Count; ++i) {
    ListBox1->addItem(ToUnicode(points.Data[i].Name));
  }
}

void TAnaFrame::ClearPointList() {
  ListBox1->clear();
}

void TAnaFrame::ListBox2Click() {
  const int index = SelectedHole();
  // A click that selects nothing changes nothing.
  if (index < 0) {
    return;
  }
  FillPointList();
  Edit1->setText(QString::number(Work->Holes.Items.Data[index].Drilling.CallNo));
  DrawAll();
}

void TAnaFrame::Edit1Exit() {
  const int index = SelectedHole();
  int callNo = 0;
  // A text that is no integer leaves the call number unchanged, without a message.
  if (index >= 0 && IntegerOfField(Edit1->text(), callNo)) {
    Work->Holes.Items.Data[index].Drilling.CallNo = callNo;
  }
}

void TAnaFrame::DrawHint(int y, const QString& text) {
  TCanvas* canvas = DrawFrame->DrawBox1->DrawBox->DrawCanvas;
  // The hint is drawn in red, 24 high from x 15, on the background colour.
  canvas->Brush.Color = SysSetting.bkgrand;
  canvas->Font.Color = clRed;
  canvas->Font.Height = 24;
  canvas->TextOut(15, y, text);
}

void TAnaFrame::DrawEntities() {
  TDrowPanel* panel = DrawFrame->DrawBox1;
  panel->SetColor(kSilver);
  // Points come first, then circles, lines, texts, splines and groups, so each later kind draws
  // over the earlier ones.
  for (int i = 0; i < NowCal->Points.Count; ++i) {
    panel->PSet(NowCal->Points.Data[i], SysSetting.poinradus, SysSetting.pointfill);
  }
  for (int i = 0; i < NowCal->Circles.Count; ++i) {
    DrawFrame->DrawMCircle(&NowCal->Circles.Data[i]);
  }
  for (int i = 0; i < NowCal->Lines.Count; ++i) {
    DrawFrame->DrawMLine(&NowCal->Lines.Data[i]);
  }
  for (int i = 0; i < NowCal->Texts.Count; ++i) {
    DrawFrame->DrawMText(&NowCal->Texts.Data[i]);
  }
  for (int i = 0; i < NowCal->Splines.Count; ++i) {
    // Each spline's curve is computed again before it is drawn.
    DrawFrame->RefreshSplineCurve(&NowCal->Splines.Data[i]);
    DrawFrame->DrawMSpline(&NowCal->Splines.Data[i]);
  }
  for (int i = 0; i < NowCal->Groups.Count; ++i) {
    DrawFrame->DrawGroup(&NowCal->Groups.Data[i], -1);
  }
}

void TAnaFrame::DrawAll() {
  // A paint or scroll arriving during a redraw returns at once. Nothing is drawn until both the
  // drawing and the job are bound.
  if (Drawing || NowCal == nullptr || Work == nullptr) {
    return;
  }
  Drawing = true;
  // Every change of the zoom (a fit, a file's own view, the buttons) ends in a redraw.
  ShowScall();
  TDrowPanel* panel = DrawFrame->DrawBox1;
  panel->Cls(SysSetting.bkgrand);
  DrawFrame->DrawBackground(7);
  DrawFrame->RestoreDrawColor();
  DrawEntities();
  if (Work->Holes.Items.Count == 0) {
    // This hint sits at y 150, below the machining hint at y 80, so both can show together.
    DrawHint(150, QStringLiteral(
                      "穴,工具リストがありません。まずリストを作成または読み込みしてください。"));
  }
  const int index = SelectedHole();
  if (index < 0) {
    DrawHint(80, QStringLiteral("<-加工リストがありません。工具リストで加工を選択してください。"));
    panel->InitColor();
    // The flag must be cleared on this path too, or every later redraw would return at once.
    Drawing = false;
    return;
  }
  panel->SetColor(SysSetting.buf);
  const MARRY<LPoint>& points = Work->Holes.Items.Data[index].Points;
  for (int i = 0; i < points.Count; ++i) {
    LPoint at;
    CopyPoint(&at, &points.Data[i]);
    // Each position is labelled with its index, matching its row in ListBox1.
    DrawFrame->DrawPointLabel(at, std::to_string(i).c_str());
  }
  panel->InitColor();
  Drawing = false;
  panel->DrawBox->Bilt();
}

void TAnaFrame::PaintBoxDisp(QObject* sender) {
  TDrowPanel* panel = DrawFrame->DrawBox1;
  if (sender == ToolButton4) {
    // Init returns to the initial view; every sender then redraws, which also updates the zoom
    // shown.
    panel->Init();
  } else if (sender == ToolButton5) {
    panel->Zoomup();
  } else if (sender == ToolButton6) {
    panel->Zoomdown();
  }
  DrawAll();
}

void TAnaFrame::ToolButton10Click() {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // With no extent callback, an empty or flat drawing, or a failed fit, the view stays as it was
  // and nothing is redrawn.
  if (!CalExtent || CalExtent(minX, minY, maxX, maxY) == 0 ||
      !FitViewToBox(*DrawFrame->DrawBox1, minX, minY, maxX, maxY)) {
    return;
  }
  DrawAll();
}
