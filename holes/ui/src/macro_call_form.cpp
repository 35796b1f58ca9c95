/*
 * A modal dialog that lets the user choose a macro from the macro list file and shows that macro's
 * call description. Execute takes the list path from SysSetting and derives the macro folder from
 * it. It then fills the combo box with the first line of each listed macro file that can be read.
 * Choosing an entry reads that file's description and shows its title, picture, call number and
 * code, plus one visible label and edit pair per argument. EntryFiles holds the file behind each
 * combo entry in the same order, so a combo index indexes it directly. OK and Cancel only close
 * the dialog with mrOk or mrCancel.
 */
#include "holes_ui/macro_call_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "macro_description.h"
#include "platform/paths.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/text_convert.h"
#include "settings/setting.h"

namespace {

// Slots fill a column of this many rows before starting the next label/edit column pair.
constexpr int kSlotsPerColumn = 13;
constexpr int kImageSize = 201;

// Design captions of the argument slots.
constexpr char kSlotLetters[] = "XYZABCIJKRSTUVWDEFMQLOPNGH";

}  // namespace

TMacroCallForm::TMacroCallForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("マクロ呼び出し"));
  resize(507, 418);
  BuildControls();
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Select(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TMacroCallForm::BuildControls() {
  ComboBox1 = new QComboBox(this);
  ComboBox1->setFixedWidth(193);
  Label28 = new QLabel(this);
  Image1 = new QLabel(this);
  Image1->setFixedSize(kImageSize, kImageSize);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label29 = new QLabel(QStringLiteral("CallNo"), this);
  Edit27 = new QLineEdit(this);
  Label27 = new QLabel(QStringLiteral("Code"), this);
  // FormShow clears this text before every showing, so the code shown comes from the selected
  // macro.
  CodeEdit = new QLineEdit(QStringLiteral("G65L9100X?Y?Z?I?J?K?R?D?Q?S?F?M?A?B?C?"), this);
  CodeEdit->setFixedWidth(241);

  auto* slotGrid = new QGridLayout;
  slotGrid->setVerticalSpacing(2);
  for (int k = 0; k < kMacroArgumentSlots; ++k) {
    SlotLabels[k] = new QLabel(QString(QChar::fromLatin1(kSlotLetters[k])), this);
    SlotLabels[k]->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    SlotEdits[k] = new QLineEdit(this);
    SlotEdits[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
    // Example: slot 15 goes to row 15 % 13 = 2, with its label in column (15 / 13) * 2 = 2 and its
    // edit in column 3.
    const int column = (k / kSlotsPerColumn) * 2;
    slotGrid->addWidget(SlotLabels[k], k % kSlotsPerColumn, column);
    slotGrid->addWidget(SlotEdits[k], k % kSlotsPerColumn, column + 1);
  }

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);

  auto* left = new QVBoxLayout;
  left->addWidget(ComboBox1);
  left->addWidget(Label28);
  left->addWidget(Image1);
  auto* call = new QHBoxLayout;
  call->addWidget(Label29);
  call->addWidget(Edit27);
  left->addLayout(call);
  auto* code = new QHBoxLayout;
  code->addWidget(Label27);
  code->addWidget(CodeEdit);
  left->addLayout(code);
  left->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  left->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(slotGrid);
}

void TMacroCallForm::FormShow() {
  BuildLetterSlots();
  MacroListPath = SysSetting.MacroListFilePath;
  // The folder is derived from the list path, and listed names and pictures are resolved against
  // it.
  MacroFolder = MacroFolderOf(MacroListPath);
  CodeEdit->clear();
  Edit27->clear();
  ReadMacroList();
}

int TMacroCallForm::Execute() {
  FormShow();
  setResult(0);
  return ShowModal(*this);
}

void TMacroCallForm::ComboBox1Select() {
  LoadMacro();
}

void TMacroCallForm::BuildLetterSlots() {
  // The letter slots are the built slot widgets; all of them stay hidden until a macro's arguments
  // show them.
  LetterLabels = SlotLabels;
  LetterEdits = SlotEdits;
  HideLetterSlots();
}

void TMacroCallForm::HideLetterSlots() {
  for (int k = 0; k < kMacroArgumentSlots; ++k) {
    LetterLabels[k]->setVisible(false);
    LetterEdits[k]->setVisible(false);
  }
}

void TMacroCallForm::ReadMacroList() {
  // A missing or unreadable list file leaves the combo box and EntryFiles as a previous run left
  // them.
  if (!FileExists(MacroListPath)) {
    return;
  }
  std::vector<std::string> lines;
  if (!ReadMacroListLines(MacroListPath, lines)) {
    return;
  }
  MacroFiles = std::move(lines);
  ComboBox1->clear();
  EntryFiles.clear();
  for (const std::string& name : MacroFiles) {
    const std::string path = MacroFilePath(MacroFolder, name);
    std::string firstLine;
    // Blank names, missing files and files whose first line cannot be read are skipped. The combo
    // box and EntryFiles therefore stay aligned, while MacroFiles may hold more lines than either.
    if (!name.empty() && FileExists(path) && ReadFirstLine(path, firstLine)) {
      EntryFiles.push_back(path);
      ComboBox1->addItem(ToUnicode(firstLine));
    }
  }
  if (ComboBox1->count() > 0) {
    // The first entry is selected and loaded, so the dialog opens showing a macro.
    ComboBox1->setCurrentIndex(0);
    LoadMacro();
  }
}

void TMacroCallForm::LoadMacro() {
  const int entry = ComboBox1->currentIndex();
  // EntryFiles has one path per combo entry, so any index outside it is ignored.
  if (entry < 0 || entry >= static_cast<int>(EntryFiles.size())) {
    return;
  }
  MacroDescription description;
  // If the description cannot be read, the previous macro's display stays as it was.
  if (!ReadMacroDescription(EntryFiles[entry], description)) {
    return;
  }
  HideLetterSlots();
  Label28->setText(ToUnicode(description.Title.value_or("")));
  QImage picture;
  if (description.Picture) {
    picture.load(QString::fromStdString(MacroFilePath(MacroFolder, *description.Picture)));
  }
  // With no picture, or one that fails to load, the null image clears the picture area.
  Image1->setPixmap(QPixmap::fromImage(picture));
  Edit27->setText(ToUnicode(description.CallNo.value_or("")));
  CodeEdit->setText(ToUnicode(description.Code.value_or("")));
  // Arguments fill the slots from the first one in order, and each label shows the argument's
  // letter in place of the design caption; slots past the last argument stay hidden.
  for (size_t k = 0; k < description.Arguments.size(); ++k) {
    const MacroArgument& argument = description.Arguments[k];
    LetterLabels[k]->setText(ToUnicode(std::string(1, argument.Letter)));
    LetterEdits[k]->setText(ToUnicode(argument.Value));
    LetterLabels[k]->setVisible(true);
    LetterEdits[k]->setVisible(true);
  }
}
