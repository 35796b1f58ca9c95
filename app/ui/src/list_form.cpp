/*
 * A frameless, always-on-top picker that reads FileName line by line. Mode 0 shows the lines in a
 * list, and Mode 1 shows them in an editable drop-down that starts with Line's text. The caller
 * sets Mode, FileName and Line, shows the form modally, and reads Line after mrOk. Picking a line
 * or pressing Enter stores the choice in Line and ends with mrOk. Escape, or a file that cannot be
 * read, ends with mrCancel.
 */
#include "app_ui/list_form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "platform/text_file.h"
#include "platform_ui/key_codes.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/text_convert.h"

TListForm* ListForm = nullptr;

namespace {

// The form's height is fixed for each mode: 320 for the list, and 25 so that only the drop-down
// fits.
constexpr int kListHeight = 320;
constexpr int kDropDownHeight = 25;

// The lines of a regular file; false when there is none to read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::error_code error;
  TextFileReader reader;
  // An empty path, a path that is not a regular file, or a failed open gives false. The error_code
  // overload keeps is_regular_file from throwing. Lines are appended, so the caller clears the
  // vector first.
  if (path.empty() || !std::filesystem::is_regular_file(path, error) || !reader.Open(path)) {
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    lines.push_back(line);
  }
  return true;
}

}  // namespace

TListForm::TListForm(QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("SerectLine"));
  ListBox1 = new QListWidget(this);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox1);
  layout->addWidget(ComboBox1);
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Select(); });
  ListBox1->installEventFilter(this);
  ComboBox1->installEventFilter(this);
}

bool TListForm::FormShow() {
  Lines.clear();
  if (!ReadLines(FileName, Lines)) {
    setResult(mrCancel);
    return false;
  }
  // A Mode other than 0 or 1 changes neither widget but still returns true.
  if (Mode == 0) {
    ComboBox1->hide();
    ListBox1->show();
    setFixedHeight(kListHeight);
    ListBox1->clear();
    for (const std::string& line : Lines) {
      ListBox1->addItem(ToUnicode(line));
    }
  } else if (Mode == 1) {
    ComboBox1->show();
    ListBox1->hide();
    setFixedHeight(kDropDownHeight);
    ComboBox1->clear();
    for (const std::string& line : Lines) {
      ComboBox1->addItem(ToUnicode(line));
    }
    ComboBox1->setEditText(ToUnicode(Line));
  }
  return true;
}

// If the shown text still matches the entry at index, the original stored bytes are returned and
// no conversion back is needed. Otherwise the text is converted. For example, when the user edits
// the drop-down's text, it no longer matches its entry and goes through FromUnicode.
std::string TListForm::LineOf(int index, const QString& text) const {
  if (index >= 0 && index < static_cast<int>(Lines.size()) && ToUnicode(Lines[index]) == text) {
    return Lines[index];
  }
  return FromUnicode(text);
}

void TListForm::ListBox1Click() {
  const int row = ListBox1->currentRow();
  if (row < 0) {
    return;
  }
  Line = LineOf(row, ListBox1->item(row)->text());
  done(mrOk);
}

void TListForm::ComboBox1Select() {
  Line = LineOf(ComboBox1->currentIndex(), ComboBox1->currentText());
  done(mrOk);
}

void TListForm::ComboBox1KeyDown(int Key) {
  if (Key == VK_ESCAPE) {
    done(mrCancel);
  } else if (Key == VK_RETURN) {
    // An exact text match gives its index. Typed text that matches no entry gives -1, so the
    // converted text is used.
    Line = LineOf(ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly),
                  ComboBox1->currentText());
    done(mrOk);
  }
}

void TListForm::ListBox1KeyPress(char16_t Key) {
  if (Key == VK_ESCAPE) {
    done(mrCancel);
  }
}

void TListForm::FormKeyPress(char16_t Key) {
  if (Key == VK_ESCAPE) {
    done(mrCancel);
  } else if (Key == VK_RETURN) {
    const int row = ListBox1->currentRow();
    // Enter with no row selected still ends with OK, but with an empty Line.
    Line = row >= 0 ? LineOf(row, ListBox1->item(row)->text()) : std::string();
    done(mrOk);
  }
}

void TListForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!FormShow()) {
    // Ended once the modal loop runs: ending it while it is being shown would leave it waiting.
    QMetaObject::invokeMethod(
        this, [this] { done(mrCancel); }, Qt::QueuedConnection);
  }
}

void TListForm::keyPressEvent(QKeyEvent* event) {
  FormKeyPress(KeyCharOf(*event));
}

// Enter and Escape stay with the list and the drop-down; the form sees them only when it
// has the focus itself.
bool TListForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || (watched != ComboBox1 && watched != ListBox1)) {
    return QDialog::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int code = VirtualKeyOf(key);
  if (watched == ComboBox1) {
    ComboBox1KeyDown(code);
  } else {
    ListBox1KeyPress(KeyCharOf(key));
  }
  // Only Enter and Escape are consumed; every other key goes on to the widget. ComboBox1KeyDown
  // sees every key but acts only on these two.
  return code == VK_RETURN || code == VK_ESCAPE;
}
