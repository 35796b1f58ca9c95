// The path tab's controls with their texts, and its construction.
#include "plotting_ui/plot_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "application_events.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/control_bar.h"
#include "platform_ui/edit.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/tool_bar.h"
#include "platform_ui/tool_button.h"
#include "plot_frame_tools.h"
#include "view/draw_frame.h"

namespace {

// A tool button showing its caption, with its hint as tool tip.
QToolButton* AddCaptionedButton(TToolBar* bar, const QString& caption, const QString& hint,
                                bool check = false) {
  QToolButton* button = AddToolButton(bar, hint, check);
  button->setText(caption);
  return button;
}

template <typename Control>
Control* AddControl(TToolBar* bar, Control* control, const QString& hint = QString()) {
  control->setToolTip(hint);
  bar->addWidget(control);
  return control;
}

template <typename Edit>
Edit* AddEdit(TToolBar* bar, Edit* edit, const QString& hint = QString()) {
  edit->setMaximumWidth(70);
  return AddControl(bar, edit, hint);
}

}  // namespace

// Tools is built from *this and ApplicationEvents1 is given this as owner, so both exist before
// any bar is built.
TPlotFrame::TPlotFrame(QWidget* owner)
    : QWidget(owner),
      Tools(std::make_unique<PathTools>(*this)),
      ApplicationEvents1(new TApplicationEvents(this)) {
  // All bars must exist before BuildBody, which reads ToolBar1 through TBText to place them in the
  // layout; called first, it would add null widgets.
  BuildTopBar();
  BuildToolBar3();
  BuildToolBar5();
  BuildToolBar4AndTBText();
  BuildBody();
  // The loop casts both dialogs to their common TFileDialog base, so one body sets the same
  // default extension, filter and starting folder on each.
  const QString pathFiles = QStringLiteral("Vextralパスﾌｧｲﾙ|*.p2s|すべてのﾌｧｲﾙ(*.*)|*.*");
  for (TFileDialog* dialog :
       {static_cast<TFileDialog*>(&OpenDialog1), static_cast<TFileDialog*>(&SaveDialog1)}) {
    dialog->DefaultExt = QStringLiteral("p2s");
    dialog->Filter = pathFiles;
    dialog->InitialDir = QStringLiteral(".");
  }
  // Runs only after every Build call, so every control member is set by the time handlers are
  // connected.
  ConnectHandlers();
  TB_NomChangeRoots->setEnabled(false);
  TBPocketPassMake->setEnabled(false);
  TorokoidPassBuild->setEnabled(false);
}

// The key hook lets go of the frame before its members go.
TPlotFrame::~TPlotFrame() {
  ApplicationEvents1->OnMessage = nullptr;
}

// Builds ToolBar1, ToolBar2 and ToolBar6, the three bars that BuildBody later joins into one
// control bar. Buttons made with an empty QString get no hint.
void TPlotFrame::BuildTopBar() {
  ToolBar1 = new TToolBar(this);
  ToolButton1 = AddToolButton(ToolBar1, QString());
  ToolButton24 = AddToolButton(ToolBar1, QString());
  ToolButton17 = AddCaptionedButton(ToolBar1, QStringLiteral("OpenPass"),
                                    QStringLiteral("パスファイルを開く"));
  ToolButton16 =
      AddCaptionedButton(ToolBar1, QStringLiteral("SavePath"), QStringLiteral("パスを保存"));
  ToolButton3 =
      AddCaptionedButton(ToolBar1, QStringLiteral("ﾌﾟﾛｯﾄｱｳﾄ"), QStringLiteral("データを出力"));
  ToolBar1->addSeparator();
  // VextralMode and AraButton are checkable because of the true third argument. InitFromData
  // checks VextralMode when the frame is bound.
  VextralMode = AddToolButton(ToolBar1, QStringLiteral("ﾅﾝﾀﾞﾁｭｰ"), true);
  AraButton =
      AddCaptionedButton(ToolBar1, QStringLiteral("AraButton"), QStringLiteral("阿波踊り"), true);
  ToolBar1->addSeparator();
  ToolButton4 =
      AddCaptionedButton(ToolBar1, QStringLiteral("BufferClear"), QStringLiteral("クリアー"));
  ToolButton13 =
      AddCaptionedButton(ToolBar1, QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾎﾟｽﾄ"), QStringLiteral("出力の設定"));
  // No hint is given, so the combo's tool tip is empty. Its entries are filled later by
  // FillToolCombo.
  ComboBox1 = AddControl(ToolBar1, new QComboBox(ToolBar1));
  ComboBox1->setMinimumContentsLength(12);

  // PaintBoxDisp tells ToolButton8, 9 and 10 apart by sender: 8 resets the view, 9 zooms in and 10
  // zooms out.
  ToolBar2 = new TToolBar(this);
  ToolButton8 = AddToolButton(ToolBar2, QStringLiteral("初期状態"));
  ToolButton9 = AddToolButton(ToolBar2, QStringLiteral("拡大"));
  ToolButton10 = AddToolButton(ToolBar2, QStringLiteral("縮小"));
  TBWindowFit = AddToolButton(ToolBar2, QStringLiteral("フィット"));
  ToolButton32 = AddToolButton(ToolBar2, QString());

  // ToolButton7Click removes the drawing points that lie at the path's points. ToolButton22Click
  // turns the path's first point into its start point.
  ToolBar6 = new TToolBar(this);
  ToolButton7 = AddToolButton(ToolBar6, QStringLiteral("選択しているものを消します"));
  ToolButton22 = AddToolButton(ToolBar6, QStringLiteral("スタート点変更"));
  ToolButton21 = AddToolButton(ToolBar6, QString());
  ToolButton19 = AddToolButton(ToolBar6, QString());
  ToolButton20 = AddToolButton(ToolBar6, QString());
  ToolButton14 = AddToolButton(ToolBar6, QString());
}

// Most of these tools are checkable, so a tool stays selected across clicks on the drawing.
// EndConstructionClick unchecks LineMakeSl, PointMakeSlp, PointMakeSpp and PointMakeOnMouse after
// a single use.
void TPlotFrame::BuildToolBar3() {
  ToolBar3 = new TToolBar(this);
  TBPointMake = AddToolButton(ToolBar3, QStringLiteral("点追加"));
  PointMakeOnMouse = AddToolButton(ToolBar3, QStringLiteral("ｶｰｿﾙに点"), true);
  PointMakeLineCross = AddToolButton(ToolBar3, QStringLiteral("線と線の交点を作る"), true);
  PointMakeLineSS = AddToolButton(ToolBar3, QStringLiteral("線と線の交点を作る(選択方式)"), true);
  PointMakeSpp = AddToolButton(ToolBar3, QStringLiteral("線上に点を作成"), true);
  PointMakeSlp = AddToolButton(ToolBar3, QStringLiteral("直行上の点"), true);
  PointMakeOnCircle = AddToolButton(ToolBar3, QStringLiteral("PointMakeOnCircle"), true);
  PointMakeOnLineX = AddToolButton(ToolBar3, QStringLiteral("PointMakeOnLineX"), true);
  PointMakeOnLineY = AddToolButton(ToolBar3, QStringLiteral("PointMakeOnLineY"), true);
  LineMakeSd = AddToolButton(ToolBar3, QStringLiteral("線の平行移動線"), true);
  LineMakeSl = AddToolButton(ToolBar3, QStringLiteral("直行線"), true);
  ChanferMake = AddToolButton(ToolBar3, QStringLiteral("面取り"), true);
  SLpp = AddToolButton(ToolBar3, QStringLiteral("線分の端点"), true);
  COrg = AddToolButton(ToolBar3, QStringLiteral("円の中心点"), true);
  ToolBar3->addSeparator();
  LineExtend = AddToolButton(ToolBar3, QStringLiteral("線の継ぎ足し"), true);
  // ExtendStep uses MouseStep only while MClip is checked. InitFromData sets MouseStep from the
  // settings and shows it in Edit1.
  MPClip = AddControl(ToolBar3, new QCheckBox(QStringLiteral("OnObj"), ToolBar3),
                      QStringLiteral("ｵﾌﾞｼﾞｪｸﾄ上"));
  MClip = AddControl(ToolBar3, new QCheckBox(QStringLiteral("MouseClip"), ToolBar3),
                     QStringLiteral("隣の数字ずつで動かす"));
  Edit1 = AddEdit(ToolBar3, new TEdit(ToolBar3), QStringLiteral("マウスの動く間隔"));
  // FillLists passes CircleClip's state to BuildPathTabLists. LineNoTrim sets Unbounded in the
  // pick rules of the construction clicks.
  CircleClip = AddToolButton(ToolBar3, QStringLiteral("円も選択"), true);
  LineNoTrim = AddToolButton(ToolBar3, QStringLiteral("一時的に無限線"), true);
  TBLinePoint = AddToolButton(ToolBar3, QStringLiteral("すべての線分の端点を追加"));
}

void TPlotFrame::BuildToolBar5() {
  ToolBar5 = new TToolBar(this);
  FOffset = AddControl(ToolBar5, new QCheckBox(QStringLiteral("Offsetpath"), ToolBar5));
  FOffset->setEnabled(false);
  Edit4 = AddEdit(ToolBar5, new QLineEdit(ToolBar5));
  // Both radio buttons have ToolBar5 as parent, so Qt's auto-exclusive behaviour makes them one
  // group; Left starts checked.
  LeftButton = AddControl(ToolBar5, new QRadioButton(QStringLiteral("Left"), ToolBar5));
  LeftButton->setChecked(true);
  RightButton = AddControl(ToolBar5, new QRadioButton(QStringLiteral("Right"), ToolBar5));
  Stock = AddControl(ToolBar5, new QCheckBox(QStringLiteral("Stok"), ToolBar5));
  Turnoff = AddControl(ToolBar5, new QCheckBox(QStringLiteral("Turnoff"), ToolBar5),
                       QStringLiteral("変なオフセット"));
  // Both start checked. InitFromData replaces their texts with the axis names from the settings
  // followed by "Plus".
  XPlus = AddControl(ToolBar5, new QCheckBox(QStringLiteral("XPlus"), ToolBar5));
  XPlus->setChecked(true);
  YPlus = AddControl(ToolBar5, new QCheckBox(QStringLiteral("YPlus"), ToolBar5));
  YPlus->setChecked(true);
  ToolBar5->addSeparator();
  // AppendApproach reads TBAprochR to choose an arc over a line approach, then unchecks both
  // approach buttons. It reads the approach distance from Edit5.
  TBOffset = AddToolButton(ToolBar5, QStringLiteral("径補正"), true);
  TBRappid = AddToolButton(ToolBar5, QStringLiteral("早送り"), true);
  TBZMove = AddToolButton(ToolBar5, QStringLiteral("Z軸移動"), true);
  TBAprochR = AddToolButton(ToolBar5, QStringLiteral("アプローチ"), true);
  TBAprochL = AddToolButton(ToolBar5, QStringLiteral("直線アプローチ"), true);
  Edit5 = AddEdit(ToolBar5, new QLineEdit(ToolBar5));
  ToolBar5->addSeparator();
  TBFindEdgeMode = AddToolButton(ToolBar5, QStringLiteral("エッジ選択モード"), true);
  TB_NomChangeRoots = AddToolButton(ToolBar5, QStringLiteral("エッジの点の順番変え"), true);
  TBPocketPassMake = AddToolButton(ToolBar5, QStringLiteral("ポケット"));
  TorokoidPassBuild = AddToolButton(ToolBar5, QStringLiteral("トロコイドパス"));
  VectorTextBuild = AddToolButton(ToolBar5, QStringLiteral("線文字"), true);
  TextToVectorTextBuild = AddToolButton(ToolBar5, QStringLiteral("文字を線文字にする"), true);
  // Hidden but still added to the layout by BuildBody, so it can be shown later without being
  // rebuilt.
  ToolBar5->hide();
}

// MouseDraw gates AddAraPoint, and NotOver gates the wall push in AraMove. GainR with Edit3 drives
// GainRClick's fillet radius, and ComboBox1Select writes the tool diameter into Edit2.
void TPlotFrame::BuildToolBar4AndTBText() {
  ToolBar4 = new TToolBar(this);
  MouseDraw = AddToolButton(ToolBar4, QStringLiteral("マニュアルモード"), true);
  Label2 = AddControl(ToolBar4, new QLabel(QStringLiteral("DIa"), ToolBar4));
  Edit2 = AddEdit(ToolBar4, new TEdit(ToolBar4));
  NotOver = AddControl(ToolBar4, new QCheckBox(QStringLiteral("NotOver"), ToolBar4));
  GainR = AddControl(ToolBar4, new QCheckBox(QStringLiteral("GainR"), ToolBar4));
  Edit3 = AddEdit(ToolBar4, new QLineEdit(ToolBar4));

  // ShowToolParameter retitles Label1, fills TextWidthEdit and shows this bar. It shows CKTextMono
  // only for the text-width parameter.
  TBText = new TToolBar(this);
  Label1 = AddControl(TBText, new QLabel(QStringLiteral("文字間隔"), TBText));
  TextWidthEdit = AddEdit(TBText, new QLineEdit(QStringLiteral("1"), TBText));
  CKTextMono = AddControl(TBText, new QCheckBox(QStringLiteral("等幅"), TBText));
  TBText->hide();
}

// Places the drawing beside a vertical splitter of the three lists, then stacks the control bar,
// that body, the four lower bars and the status bar in a vertical layout with no margins.
void TPlotFrame::BuildBody() {
  // Created without a parent; QSplitter::addWidget reparents it, and the lists splitter, into
  // panel2.
  DrawFrame1 = new TDrawFrame;
  DrawFrame1->DrawBox1->SetCashDraw(false);
  auto* lists = new QSplitter(Qt::Vertical);
  // FillLists fills olist with checkable object rows, blist with path point names and tlist with
  // block labels. InitFromData hides tlist.
  olist = new TCheckListBox(lists);
  blist = new QListWidget(lists);
  tlist = new QListWidget(lists);
  lists->setMinimumWidth(120);
  auto* panel2 = new QSplitter(this);
  panel2->addWidget(DrawFrame1);
  panel2->addWidget(lists);
  // Only the drawing has a nonzero stretch factor, so when the splitter is resized the extra width
  // goes to the drawing.
  panel2->setStretchFactor(0, 1);
  // The lists start narrow at the right edge; the drawing takes the rest.
  panel2->setSizes({1000000, 1});

  auto* controlBar1 = new TControlBar({ToolBar1, ToolBar2, ToolBar6}, this);
  // ShowScall writes the scale into panel 2, and GainRClick writes the mode into panel 0.
  StatusBar1 = new TStatusBar({80, 160, 80, 100, 50}, true, this);
  // The cursor coordinates.
  StatusBar1->AlignPanelRight(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(controlBar1);
  // Only panel2 gets stretch, so the bars and the status bar keep their own heights and the body
  // takes the rest.
  layout->addWidget(panel2, 1);
  for (TToolBar* bar : {ToolBar3, ToolBar5, ToolBar4, TBText}) {
    layout->addWidget(bar);
  }
  layout->addWidget(StatusBar1);
}
