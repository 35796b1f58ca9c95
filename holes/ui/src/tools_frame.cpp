// The tool-list tab: controls, binding, the machining list and its commands.
#include "holes_ui/tools_frame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "macro_description.h"
#include "platform/paths.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/edit.h"
#include "platform_ui/number_field.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/string_grid.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/tool_bar.h"
#include "platform_ui/tool_button.h"
#include "settings/setting.h"
#include "tool_list_check.h"

// The handlers are connected after the controls are built, because ConnectHandlers reads the
// widget pointers that BuildControls sets.
TToolsFrame::TToolsFrame(QWidget* owner) : QWidget(owner) {
  BuildControls();
  ConnectHandlers();
  OpenDialog1.InitialDir = QStringLiteral(".");
}

// Places three group boxes in a splitter. The left one holds the checkable machining list, the
// middle one the selected machining's step grid and the right one the used-tool list. A file tool
// bar sits above and a status bar below. Each widget is created with a parent that owns it.
void TToolsFrame::BuildControls() {
  resize(993, 485);
  auto* toolBar1 = new TToolBar(this);
  ToolListLoadButton = AddToolButton(toolBar1, QStringLiteral("穴のリストを読込み"));
  ToolListSaveButton = AddToolButton(toolBar1, QStringLiteral("穴のリストを保存"));
  toolBar1->addSeparator();
  Label3 = new QLabel(toolBar1);
  toolBar1->addWidget(Label3);

  auto* groupBox1 = new QGroupBox(QStringLiteral("加工の名称"));
  groupBox1->setMinimumWidth(145);
  auto* toolBar2 = new TToolBar(groupBox1);
  ToolButton4 = AddToolButton(toolBar2, QStringLiteral("穴を新規作成"));
  ToolButton5 = AddToolButton(toolBar2, QStringLiteral("穴を削除"));
  toolBar2->addSeparator();
  AnaListUpButton = AddToolButton(toolBar2, QStringLiteral("順番を上へ"));
  AnaListDown = AddToolButton(toolBar2, QStringLiteral("順番を下へ"));
  ListBox1 = new TCheckListBox(groupBox1);
  auto* left = new QVBoxLayout(groupBox1);
  left->addWidget(toolBar2);
  left->addWidget(ListBox1);

  auto* groupBox2 = new QGroupBox(QStringLiteral("加工時使用工具"));
  auto* toolBar3 = new TToolBar(groupBox2);
  AnaListLoadButton = AddToolButton(toolBar3, QStringLiteral("工具の読込み"));
  AnaListSaveButton = AddToolButton(toolBar3, QStringLiteral("工具の保存"));
  toolBar3->addSeparator();
  ToolButton14 = AddToolButton(toolBar3, QStringLiteral("工具の作成"));
  ToolButton15 = AddToolButton(toolBar3, QStringLiteral("工具の消去"));
  toolBar3->addSeparator();
  ToolListUpButton = AddToolButton(toolBar3, QStringLiteral("上へ"));
  ToolListDownButton = AddToolButton(toolBar3, QStringLiteral("下へ"));
  toolBar3->addSeparator();
  toolBar3->addWidget(new QLabel(QStringLiteral("Name"), toolBar3));
  Edit2 = new TEdit(toolBar3);
  toolBar3->addWidget(Edit2);
  toolBar3->addWidget(new QLabel(QStringLiteral("SubCallNo"), toolBar3));
  Edit1 = new TEdit(toolBar3);
  toolBar3->addWidget(Edit1);
  StringGrid1 = new TStringGrid(groupBox2);
  // Column 0 holds the row number and columns 1 to 11 hold the step fields; row 0 is the header
  // row.
  StringGrid1->SetColCount(12);
  StringGrid1->SetRowCount(2);
  int column = 0;
  for (int width : {20, 100, 37, 38, 203, 46, 45, 43, 42, 40, 20, 31}) {
    StringGrid1->setColumnWidth(column++, width);
  }
  auto* middle = new QVBoxLayout(groupBox2);
  middle->addWidget(toolBar3);
  middle->addWidget(StringGrid1);

  auto* groupBox3 = new QGroupBox(QStringLiteral("使用工具"));
  groupBox3->setMinimumWidth(129);
  ListBox2 = new QListWidget(groupBox3);
  // The used-tool entries are kept sorted by their text.
  ListBox2->setSortingEnabled(true);
  auto* right = new QVBoxLayout(groupBox3);
  right->addWidget(ListBox2);

  auto* splitter1 = new QSplitter(this);
  splitter1->addWidget(groupBox1);
  splitter1->addWidget(groupBox2);
  splitter1->addWidget(groupBox3);
  // Panels 1 to 3 show the machining count, the checked count and the used-tool count.
  StatusBar1 = new TStatusBar({50, 80, 80, 80, 50}, true, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolBar1);
  layout->addWidget(splitter1, 1);
  layout->addWidget(StatusBar1);
}

void TToolsFrame::ConnectHandlers() {
  // Adapts a button's clicked signal to a member handler that takes no arguments.
  const auto bind = [this](QToolButton* button, void (TToolsFrame::*handler)()) {
    connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  bind(ToolButton4, &TToolsFrame::ToolButton4Click);
  bind(ToolButton5, &TToolsFrame::ToolButton5Click);
  bind(AnaListUpButton, &TToolsFrame::AnaListUpButtonClick);
  bind(AnaListDown, &TToolsFrame::AnaListDownClick);
  bind(ToolButton14, &TToolsFrame::ToolButton14Click);
  bind(ToolButton15, &TToolsFrame::ToolButton15Click);
  bind(ToolListUpButton, &TToolsFrame::ToolListUpButtonClick);
  bind(ToolListDownButton, &TToolsFrame::ToolListDownButtonClick);
  bind(ToolListLoadButton, &TToolsFrame::ToolListLoadButtonClick);
  bind(ToolListSaveButton, &TToolsFrame::ToolListSaveButtonClick);
  bind(AnaListLoadButton, &TToolsFrame::AnaListLoadButtonClick);
  bind(AnaListSaveButton, &TToolsFrame::AnaListSaveButtonClick);
  ListBox1->OnClick = [this](QObject*) { ListBox1Click(); };
  // A click and a change of the current row both go to ListBox1Click, which refills the grid only
  // when another machining became selected.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
  ListBox1->OnClickCheck = [this](QObject*) { ListBox1ClickCheck(); };
  // Each edit is applied on every keystroke and again when editing finishes, so the selected
  // machining's call number and name follow the text as it is typed.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Exit(); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
  connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Exit(); });
  connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
  StringGrid1->OnClick = [this](QObject*) { StringGrid1Click(); };
  StringGrid1->OnExit = [this](QObject*) { StringGrid1Exit(); };
  StringGrid1->OnDblClick = [this](QObject*) { StringGrid1DblClick(); };
  // Only whether the right button is held is passed on; StringGrid1MouseDown opens the cycle
  // picker only for that button.
  StringGrid1->OnMouseDown = [this](QObject*, TMouseButton, TShiftState shift, int, int) {
    StringGrid1MouseDown(shift.Contains(ssRight));
  };
}

// Resets the tab to its empty state and stores the data pointer. With data, it tries
// "default.tools" first as a relative path and then beside the macro list. The first file that
// exists and loads is shown.
void TToolsFrame::InitFromData(WORK* work) {
  Work = work;
  WriteHeaders();
  Label3->clear();
  ShowNoStepRow();
  StringGrid1->SetCell(2, 1, QStringLiteral("↑作成から"));
  Edit1->setText(QStringLiteral("good Hole"));
  Edit2->setText(QStringLiteral("Insert whole"));
  // Without data, the placeholders stay and nothing is loaded.
  if (Work == nullptr) {
    return;
  }
  const std::string name = "default.tools";
  for (const std::string& path :
       {name, MacroFilePath(MacroFolderOf(SysSetting.MacroListFilePath), name)}) {
    if (FileExists(path) && LoadToolList(path)) {
      RefreshAll();
      return;
    }
  }
}

void TToolsFrame::EnterPage() {
  RefreshAll();
}

// Copies the check boxes into Checked and then runs the clash check. It returns false after
// showing the clash text. It returns true when there is no data, fewer than two machinings or no
// clash.
bool TToolsFrame::CheckToolList() {
  if (Work == nullptr) {
    return true;
  }
  MARRY<THOLE>& holes = Work->Holes.Items;
  // Bounded by both counts, so a list and data of different lengths are never indexed past either
  // end.
  for (int i = 0; i < holes.Count && i < ListBox1->Count(); ++i) {
    holes.Data[i].Checked = ListBox1->Checked(i);
  }
  // With fewer than two machinings there is nothing to clash with, so CheckCheckedTools, and with
  // it the setting of Merge, is skipped.
  if (holes.Count < 2) {
    return true;
  }
  const std::string conflicts = CheckCheckedTools(Work->Holes);
  if (conflicts.empty()) {
    return true;
  }
  MessageDlg(ToUnicode(conflicts), mtError, {mbYes});
  return false;
}

void TToolsFrame::RefreshAll() {
  FillMachiningList();
  FillToolGrid();
}

// Returns -1 without data or when the list index lies outside the machinings, so callers may index
// the machinings with any non-negative result.
int TToolsFrame::SelectedHole() const {
  const int index = ListBox1->ItemIndex();
  return Work != nullptr && index >= 0 && index < Work->Holes.Items.Count ? index : -1;
}

void TToolsFrame::FillMachiningList() {
  int selected = ListBox1->ItemIndex();
  // Blocking signals keeps the clear and the refill from sending currentRowChanged into
  // ListBox1Click midway.
  const QSignalBlocker block(ListBox1);
  ListBox1->clear();
  const int count = Work != nullptr ? Work->Holes.Items.Count : 0;
  for (int i = 0; i < count; ++i) {
    const THOLE& hole = Work->Holes.Items.Data[i];
    ListBox1->AddItem(ToUnicode(hole.Drilling.Name));
    ListBox1->SetChecked(i, hole.Checked);
  }
  // The previous index is kept; when nothing was selected and items exist, the first item is
  // selected.
  if (count > 0 && selected == -1) {
    selected = 0;
  }
  ListBox1->SetItemIndex(selected);
  StatusBar1->SetPanelText(1, QStringLiteral("加工名数%1").arg(count));
}

void TToolsFrame::ToolButton4Click() {
  if (Work == nullptr) {
    return;
  }
  // The new blank machining is added at the end, and RefreshAll keeps the current selection.
  Work->Holes.Items.Add(THOLE());
  RefreshAll();
}

void TToolsFrame::ToolButton5Click() {
  const int index = SelectedHole();
  if (index < 0) {
    return;
  }
  Work->Holes.Items.Delete(index);
  RefreshAll();
}

// Callers check both indexes before calling; nothing is checked here.
void TToolsFrame::SwapHoles(int a, int b) {
  MARRY<THOLE>& holes = Work->Holes.Items;
  std::swap(holes.Data[a], holes.Data[b]);
}

void TToolsFrame::AnaListUpButtonClick() {
  const int index = SelectedHole();
  if (index <= 0) {
    return;
  }
  // Grid edits are committed into the current machining before the swap moves it. A bad cell stops
  // the move.
  if (!StringGrid1Exit()) {
    return;
  }
  SwapHoles(index, index - 1);
  RefreshAll();
  // The selection follows the moved machining, and the grid is refilled for it.
  ListBox1->SetItemIndex(index - 1);
  FillToolGrid();
}

void TToolsFrame::AnaListDownClick() {
  const int index = SelectedHole();
  // The index is tested first, so Work->Holes is touched only after SelectedHole confirmed there
  // is data.
  if (index < 0 || index + 1 >= Work->Holes.Items.Count) {
    return;
  }
  if (!StringGrid1Exit()) {
    return;
  }
  SwapHoles(index, index + 1);
  RefreshAll();
  ListBox1->SetItemIndex(index + 1);
  FillToolGrid();
}

// GridHole is the machining the grid was filled for. Repeated clicks on the same item leave the
// grid as it is.
void TToolsFrame::ListBox1Click() {
  if (SelectedHole() != GridHole) {
    FillToolGrid();
  }
}

// Copies the check boxes into Checked and rebuilds the used-tool list from the steps of every
// checked machining. Each entry text is added once, so steps with the same tool number and name
// share one entry.
void TToolsFrame::ListBox1ClickCheck() {
  if (Work == nullptr) {
    return;
  }
  ListBox2->clear();
  int checked = 0;
  for (int i = 0; i < ListBox1->Count() && i < Work->Holes.Items.Count; ++i) {
    THOLE& hole = Work->Holes.Items.Data[i];
    hole.Checked = ListBox1->Checked(i);
    if (!hole.Checked) {
      continue;
    }
    ++checked;
    for (int s = 0; s < hole.Drilling.Steps.Count; ++s) {
      const QString entry = ToUnicode(UsedToolEntry(hole.Drilling.Steps.Data[s]));
      if (ListBox2->findItems(entry, Qt::MatchExactly).isEmpty()) {
        ListBox2->addItem(entry);
      }
    }
  }
  // Panel 2 counts the checked machinings, and panel 3 counts the distinct entries.
  StatusBar1->SetPanelText(2, QStringLiteral("選択数%1").arg(checked));
  StatusBar1->SetPanelText(3, QStringLiteral("使用工具数%1").arg(ListBox2->count()));
}

void TToolsFrame::Edit1Exit() {
  const int index = SelectedHole();
  int callNo = 0;
  // An empty or non-integer text leaves CallNo unchanged. A non-integer text also shows the
  // conversion error, which can happen on any keystroke.
  if (index < 0 || Edit1->text().isEmpty() || !IntegerOfField(Edit1->text(), callNo)) {
    return;
  }
  Work->Holes.Items.Data[index].Drilling.CallNo = callNo;
}

void TToolsFrame::Edit2Exit() {
  const int index = SelectedHole();
  if (index < 0 || Edit2->text().isEmpty()) {
    return;
  }
  // The name is stored converted from the edit's text and copied into the list item, so the list
  // does not need a full refill.
  Work->Holes.Items.Data[index].Drilling.Name = FromUnicode(Edit2->text());
  ListBox1->SetItemText(index, Edit2->text());
}
