// The window's controls, the command line, dropped files and the source's file dialog.
#include "expander_ui/mac_main_form.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "expander/macro_log.h"
#include "expander_ui/command_line.h"
#include "expander_ui/nc_thread.h"
#include "platform_ui/file_drop.h"
#include "platform_ui/font_fallback.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/window_placement.h"

// The parameters are only stored here; they are read in FormShow on the first show.
TMacMainForm::TMacMainForm(QStringList parameters, QWidget* parent)
    : QWidget(parent), Parameters(std::move(parameters)) {
  BuildControls();
  OpenDialog1.Filter = QStringLiteral("すべて|*.*|nctxt|*.ncd;*.dnc;*.txt");
  OpenDialog1.InitialDir = QStringLiteral(".");
  OpenDialog1.FileMustExist = true;
  // Double-clicking the source field opens the same file dialog as Button2.
  Edit1->OnDblClick = [this](QObject*) { Button2Click(); };
  QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  QObject::connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  QObject::connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// A worker still running is freed and open output is committed. The log target is cleared because
// its lambda captures this and would otherwise write into a deleted memo.
TMacMainForm::~TMacMainForm() {
  if (Worker != nullptr) {
    Worker->Free();
  }
  if (OutputOpen) {
    Output.Commit();
  }
  SetLogTarget(nullptr);
}

void TMacMainForm::BuildControls() {
  setWindowTitle(QStringLiteral("Ruvelant"));
  // The least size it opens at; it grows with its fields' values and the user's resizing.
  resize(481, 278);
  setFont(FaceFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
  Label1 = new QLabel(QStringLiteral("ソース"), this);
  Edit1 = new TEdit(this);
  Button2 = new QPushButton(QStringLiteral("開く"), this);
  Label2 = new QLabel(QStringLiteral("出力"), this);
  Edit2 = new TEdit(this);
  CheckBox1 = new QCheckBox(QStringLiteral("AllView"), this);
  // The item order Meldas, Fanuc, Tosnac matches kDialectMeldas, kDialectFanuc and kDialectTosnac
  // (0, 1, 2), so a parsed dialect works as an index.
  RadioGroup1 = new TRadioGroup(QStringLiteral("Nc"), {"Meldas", "Fanuc", "Tosnac"}, this, 3);
  RadioGroup1->SetItemIndex(kDialectMeldas);
  Label3 = new QLabel(QStringLiteral("マクロホルダー"), this);
  Edit3 = new TEdit(this);
  Button1 = new QPushButton(QStringLiteral("変換"), this);
  Button3 = new QPushButton(QStringLiteral("Stop"), this);
  Button3->setEnabled(false);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(Button2, 0, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(Edit2, 1, 1);
  grid->addWidget(CheckBox1, 1, 2);
  grid->addWidget(Label3, 2, 0);
  grid->addWidget(Edit3, 2, 1);
  grid->addWidget(RadioGroup1, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button3);
  grid->addLayout(buttons, 3, 2);
  grid->addWidget(Memo1, 4, 0, 1, 3);
  grid->setRowStretch(4, 1);
}

void TMacMainForm::showEvent(QShowEvent* event) {
  // Shown keeps a later show from resetting the fields and rerunning the command line.
  if (!Shown) {
    Shown = true;
    FormShow();
    // Growing happens after FormShow has filled the fields, so the size fits their values.
    GrowToContents(*this);
    CentreOnScreen(*this);
  }
  QWidget::showEvent(event);
}

void TMacMainForm::FormShow() {
  Edit1->clear();
  Edit2->setText(QStringLiteral("default.ncd"));
  Edit3->setText(QStringLiteral("./"));
  Memo1->clear();
  // Log lines carry text of the source, which is CP932.
  SetLogTarget([this](const std::string& line) { AddMemoLine(ToUnicode(line)); });
  DragAcceptFiles(*this, [this](const QStringList& files) { Dispatch(files); });
  // The command line is read last so its values override the defaults set above; a silent run
  // starts converting from here.
  ReadCommandLine(Parameters);
}

void TMacMainForm::ReadCommandLine(const QStringList& parameters) {
  const RuvelantCommand command = ParseCommandLine(parameters);
  if (command.Source) {
    Edit1->setText(*command.Source);
  }
  if (command.Output) {
    Edit2->setText(*command.Output);
  }
  if (command.MacroFolder) {
    Edit3->setText(*command.MacroFolder);
  }
  // At -1 the radio group keeps its current choice.
  if (command.Dialect >= 0) {
    RadioGroup1->SetItemIndex(command.Dialect);
  }
  Silent = command.Silent;
  if (Silent) {
    Button1Click();
  }
}

void TMacMainForm::Dispatch(const QStringList& droppedFiles) {
  // Each name overwrites the previous one, so only the last dropped file stays in Edit1.
  for (const QString& file : droppedFiles) {
    Edit1->setText(file);
  }
}

void TMacMainForm::Button2Click() {
  // The dialog opens on the name already in the source field.
  OpenDialog1.FileName = Edit1->text();
  if (OpenDialog1.Execute()) {
    Edit1->setText(OpenDialog1.FileName);
  }
}

void TMacMainForm::AddMemoLine(const QString& text) {
  Memo1->appendPlainText(text);
}
