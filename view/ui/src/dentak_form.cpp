/*
 * A calculator dialog whose keys are panels built from a table; clicking a panel feeds its key to
 * FormKeyPress just as a typed character would. Digits edit the display caption. Any other key
 * first reads the display as a number; RunKey then handles memory, angle, unary and editing keys,
 * and operator keys go to WorkStack, which pushes onto Values and Ops with PushAndFold and folds
 * by precedence. NewEntry makes the next digit replace the display, Inverse switches the
 * trigonometry, degree and memory keys to their inverse for one key, and DmsStage counts degree,
 * minute and second entries. Mouse and key events colour the panels.
 */
#include "view/dentak_form.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <cmath>

#include "calc_stack.h"
#include "document/entities.h"
#include "platform_ui/device_info.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"
#include "platform_ui/font_fallback.h"
#include "platform_ui/key_codes.h"
#include "platform_ui/panel.h"

// Globals, so the memories outlive the dialog and every instance shares them. DentakMemory is the
// M+/M-/Min/MR/MC memory; the others belong to the panels MemA to MemF through MemoryOf.
double DentakMemory = 0;
double DentakMemoryA = 0;
double DentakMemoryB = 0;
double DentakMemoryC = 0;
double DentakMemoryD = 0;
double DentakMemoryE = 0;
double DentakMemoryF = 0;

namespace {

// Keys sent by the memory and angle panels.
constexpr char16_t kMemoryIn = 1;
constexpr char16_t kMemoryPlus = 2;
constexpr char16_t kMemoryMinus = 3;
constexpr char16_t kMemoryRecall = 4;
constexpr char16_t kMemoryClear = 5;
constexpr char16_t kDegreeMinuteSecond = 6;

// Operation codes of the pending entries.
constexpr int kAdd = 0;
constexpr int kSubtract = 1;
// Numeric order matters: Precedence treats this code and every higher one, power and root
// included, as multiplicative, and treats kEquals apart.
constexpr int kMultiply = 5;
constexpr int kDivide = 6;
constexpr int kRemainder = 7;
constexpr int kEquals = 10;
constexpr int kPower = 15;
constexpr int kRoot = 16;

// Operation code of a stack key, or -1.
int OperationOf(char16_t key) {
  switch (key) {
    case u'+':
      return kAdd;
    case u'-':
      return kSubtract;
    case u'*':
      return kMultiply;
    case u'/':
      return kDivide;
    case u'~':
      return kRemainder;
    case u'=':
      return kEquals;
    case u'o':
      return kPower;
    case u'u':
      return kRoot;
    default:
      return -1;
  }
}

// "=" evaluates everything; multiplicative operations bind tighter than additive ones.
int Precedence(unsigned char code) {
  // For 2 + 3 o 2 =, 3 with 'o' waits after '+'; then '=' (-1) folds 3 o 2 = 9, and then 2 + 9 =
  // 11.
  if (code == kEquals) {
    return -1;
  }
  return code >= kMultiply ? 1 : 0;
}

// Member points at the dialog field that receives the panel. A Key of 0 marks a memory panel,
// whose click goes to MemAClick instead of PushButton.
struct PanelSpec {
  TPanel* TFormDentak::*Member;
  const char* Name;
  const char* Caption;
  const char* Hint;
  int Left;
  int Top;
  int Width;
  int Height;
  char16_t Key;
};

constexpr int kKeyWidth = 33;
constexpr int kKeyHeight = 25;

// clang-format off
const PanelSpec kPanels[] = {
    {&TFormDentak::Pinv, "Pinv", "inv", "i", 8, 32, 33, 16, u'i'},
    {&TFormDentak::MemA, "MemA", "ma", "メモリー", 48, 32, 25, 16, 0},
    {&TFormDentak::MemB, "MemB", "mb", "メモリー", 75, 32, 25, 16, 0},
    {&TFormDentak::MemC, "MemC", "mc", "メモリー", 102, 32, 25, 16, 0},
    {&TFormDentak::MemD, "MemD", "md", "メモリー", 129, 32, 25, 16, 0},
    {&TFormDentak::MemE, "MemE", "me", "メモリー", 156, 32, 25, 16, 0},
    {&TFormDentak::MemF, "MemF", "mf", "メモリー", 183, 32, 25, 16, 0},
    {&TFormDentak::Pmp, "Pmp", "M+", "", 8, 55, kKeyWidth, kKeyHeight, kMemoryPlus},
    {&TFormDentak::Pmm, "Pmm", "M-", "", 48, 55, kKeyWidth, kKeyHeight, kMemoryMinus},
    {&TFormDentak::Pmin, "Pmin", "Min", "", 88, 55, kKeyWidth, kKeyHeight, kMemoryIn},
    {&TFormDentak::Pmc, "Pmc", "MC", "", 128, 55, kKeyWidth, kKeyHeight, kMemoryClear},
    {&TFormDentak::Pmret, "Pmret", "MR", "", 168, 55, kKeyWidth, kKeyHeight, kMemoryRecall},
    {&TFormDentak::Psin, "Psin", "sin", "s (inv asin)", 8, 88, 33, 24, u's'},
    {&TFormDentak::Pcos, "Pcos", "cos", "c (inv acos)", 48, 88, 33, 24, u'c'},
    {&TFormDentak::Ptan, "Ptan", "tan", "t (inv atan)", 88, 87, kKeyWidth, kKeyHeight, u't'},
    {&TFormDentak::Pcms, "Pcms", "ﾟ ' ''", "度分秒入力(inv表示)", 128, 87, kKeyWidth, kKeyHeight,
     kDegreeMinuteSecond},
    {&TFormDentak::Pxx, "Pxx", "X²", "e", 8, 120, 33, 24, u'e'},
    {&TFormDentak::Proot, "Proot", "√", "r", 48, 120, 33, 24, u'r'},
    {&TFormDentak::Pgak, "Pgak", "1/X", "x", 88, 119, kKeyWidth, kKeyHeight, u'x'},
    {&TFormDentak::PIPow, "PIPow", "ⁿ√", "", 128, 120, 33, 24, u'u'},
    {&TFormDentak::Ppow, "Ppow", "Xⁿ", "", 168, 119, kKeyWidth, kKeyHeight, u'o'},
    {&TFormDentak::P7, "P7", "7", "", 8, 160, kKeyWidth, kKeyHeight, u'7'},
    {&TFormDentak::P8, "P8", "8", "", 48, 160, kKeyWidth, kKeyHeight, u'8'},
    {&TFormDentak::P9, "P9", "9", "", 88, 160, kKeyWidth, kKeyHeight, u'9'},
    {&TFormDentak::Pc, "Pc", "C", "z", 128, 160, kKeyWidth, kKeyHeight, u'z'},
    {&TFormDentak::Pac, "Pac", "AC", "Esc", 168, 160, kKeyWidth, kKeyHeight, VK_ESCAPE},
    {&TFormDentak::P4, "P4", "4", "", 8, 192, kKeyWidth, kKeyHeight, u'4'},
    {&TFormDentak::P5, "P5", "5", "", 48, 192, kKeyWidth, kKeyHeight, u'5'},
    {&TFormDentak::P6, "P6", "6", "", 88, 192, kKeyWidth, kKeyHeight, u'6'},
    {&TFormDentak::Pkake, "Pkake", "*", "", 128, 192, kKeyWidth, kKeyHeight, u'*'},
    {&TFormDentak::Pwari, "Pwari", "/", "", 168, 192, kKeyWidth, kKeyHeight, u'/'},
    {&TFormDentak::P1, "P1", "1", "", 8, 224, kKeyWidth, kKeyHeight, u'1'},
    {&TFormDentak::P2, "P2", "2", "", 48, 224, kKeyWidth, kKeyHeight, u'2'},
    {&TFormDentak::P3, "P3", "3", "", 88, 224, kKeyWidth, kKeyHeight, u'3'},
    {&TFormDentak::Pp, "Pp", "+", "", 128, 224, kKeyWidth, kKeyHeight, u'+'},
    {&TFormDentak::Pm, "Pm", "-", "", 168, 224, kKeyWidth, kKeyHeight, u'-'},
    {&TFormDentak::P0, "P0", "0", "", 8, 256, kKeyWidth, kKeyHeight, u'0'},
    {&TFormDentak::Pfugo, "Pfugo", "+/-", "\\", 48, 256, kKeyWidth, kKeyHeight, u'\\'},
    {&TFormDentak::Pdot, "Pdot", ".", "", 88, 256, kKeyWidth, kKeyHeight, u'.'},
    {&TFormDentak::Ppai, "Ppai", "π", "p", 128, 256, kKeyWidth, kKeyHeight, u'p'},
    {&TFormDentak::Pret, "Pret", "=", "", 168, 256, kKeyWidth, kKeyHeight, u'='},
};
// clang-format on

const QString kFormFace = QString::fromUtf8("ＭＳ Ｐゴシック");

// '.' counts as a digit so that it goes to EnterDigit.
bool IsDigitKey(char16_t key) {
  return (key >= u'0' && key <= u'9') || key == u'.';
}

// The text without its last character (a surrogate pair counts as one).
QString WithoutLastCharacter(QString text) {
  if (text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate()) {
    text.chop(2);
  } else {
    text.chop(1);
  }
  return text;
}

// The memory of a memory panel's index (MemA is 0).
double& MemoryOf(int index) {
  // index must be 0 to 5; MemAClick passes only the position of a matched panel.
  static double* const memories[] = {&DentakMemoryA, &DentakMemoryB, &DentakMemoryC,
                                     &DentakMemoryD, &DentakMemoryE, &DentakMemoryF};
  return *memories[index];
}

}  // namespace

TFormDentak::TFormDentak(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
  setWindowTitle(QString::fromUtf8("あんい電卓"));
  setFixedSize(210, 287);
  setFont(FaceFont(kFormFace, 12));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(clSilver));
  setPalette(colours);
  setAutoFillBackground(true);
  // Mouse tracking lets moves over the dialog's background clear the hover colour of the last key.
  setMouseTracking(true);
  BuildDisplay();
  BuildPanels();
  // ClearAll writes Label2, so it runs after BuildDisplay; a memory kept from an earlier dialog
  // shows 'M' at once.
  ClearAll();
  HotPanel = nullptr;
}

// Label1's caption is the display that every key reads and writes; Label2 sits on its left for the
// memory and inv marks; Label3 shows the code of the last key.
void TFormDentak::BuildDisplay() {
  Label1 = new TPanel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(0, 0, width(), 25);
  Label1->SetColor(clWhite);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setFont(FaceFont(kFormFace, 19));
  Label1->SetCaption(QStringLiteral("0"));

  Label2 = new QLabel(Label1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(2, 0, 60, 25);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label2->setFont(FaceFont(kFormFace, 13));

  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(176, 96, 34, 13);

  PopupMenu1 = new QMenu(this);
  N1 = PopupMenu1->addAction(QString::fromUtf8("コピー"));
  N1->setObjectName(QStringLiteral("N1"));
  N1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  N2 = PopupMenu1->addAction(QString::fromUtf8("貼り付け"));
  N2->setObjectName(QStringLiteral("N2"));
  N2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  // Added to the dialog as well, so Ctrl+C and Ctrl+V work while the menu is closed.
  addAction(N1);
  addAction(N2);
  connect(N1, &QAction::triggered, this, [this] { N1Click(N1); });
  connect(N2, &QAction::triggered, this, [this] { N2Click(N2); });
  Label1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Label1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Label1->mapToGlobal(at)); });
}

void TFormDentak::BuildPanels() {
  for (const PanelSpec& spec : kPanels) {
    TPanel* panel = new TPanel(this);
    this->*spec.Member = panel;
    panel->setObjectName(QString::fromLatin1(spec.Name));
    panel->SetCaption(QString::fromUtf8(spec.Caption));
    panel->setToolTip(QString::fromUtf8(spec.Hint));
    panel->setGeometry(spec.Left, spec.Top, spec.Width, spec.Height);
    panel->SetColor(clWhite);
    panel->OnMouseMove = [this](QObject* sender, TShiftState shift, int x, int y) {
      FormMouseMove(sender, shift, x, y);
    };
    panel->OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x,
                                int y) { FormMouseDown(sender, button, shift, x, y); };
    panel->OnMouseUp = [this](QObject* sender, TMouseButton button, TShiftState shift, int x,
                              int y) { FormMouseUp(sender, button, shift, x, y); };
    if (spec.Key == 0) {
      panel->OnClick = [this](QObject* sender) { MemAClick(sender); };
    } else {
      panel->OnClick = [this](QObject* sender) { PushButton(sender); };
    }
    // PanelKeys pairs each panel with its key; KeyPanel and PushButton search this list by sender.
    PanelKeys.push_back({panel, spec.Key});
  }
  Pc->SetFontColor(clBlue);
  Pac->SetFontColor(clRed);
}

// newer is the right operand: root with older 8 and newer 3 gives 8 to the power 1/3, which is 2.
// Remainder uses fmod, so -7 remainder 3 gives -1. Any other code gives older unchanged.
double TFormDentak::Compute(int code, double newer, double older) const {
  switch (code) {
    case kAdd:
      return older + newer;
    case kSubtract:
      return older - newer;
    case kMultiply:
      return older * newer;
    case kDivide:
      return older / newer;
    case kRemainder:
      return std::fmod(older, newer);
    case kPower:
      return std::pow(older, newer);
    case kRoot:
      return std::pow(older, 1 / newer);
    default:
      return older;
  }
}

// Resets the pending stack, the entry and the modes. The memories stay, and Label2 is written only
// when the memory is non-zero.
void TFormDentak::ClearAll() {
  for (int i = 0; i < 4; ++i) {
    Ops[i] = 0;
  }
  Values[0] = 0;
  Count = 0;
  NewEntry = true;
  if (DentakMemory != 0) {
    Label2->setText(QStringLiteral("M"));
  }
  Inverse = false;
  DmsStage = 0;
  ShowPending = false;
}

void TFormDentak::ShowIndicator() {
  QString indicator = DentakMemory != 0 ? QStringLiteral("M") : QString();
  if (Inverse) {
    indicator += QStringLiteral(" inv");
  }
  Label2->setText(indicator);
  Psin->SetCaption(Inverse ? QStringLiteral("Asin") : QStringLiteral("sin"));
  Pcos->SetCaption(Inverse ? QStringLiteral("Acos") : QStringLiteral("cos"));
  Ptan->SetCaption(Inverse ? QStringLiteral("Atan") : QStringLiteral("tan"));
}

void TFormDentak::SetDisplay(double value) {
  Label1->SetCaption(FloatToStr(value));
}

// On failure the parse error is shown and the caller drops the key.
bool TFormDentak::ReadDisplay(double& value) {
  if (TryStrToFloat(Label1->Caption(), value)) {
    return true;
  }
  ShowException(InvalidFloatMessage(Label1->Caption()));
  return false;
}

void TFormDentak::FormKeyPress(QChar& Key) {
  char16_t key = Key.unicode();
  // Label3 shows the key's code in hex, e.g. 0x2b for '+'.
  Label3->setText(QString::asprintf("0x%02x", unsigned(key)));
  // After ShowDms, the display holds degree, minute and second text, so the first key puts back
  // the number ShowDms stored in Values[Count] before anything reads the display.
  if (ShowPending) {
    ShowPending = false;
    SetDisplay(Values[Count]);
  }
  if (IsDigitKey(key)) {
    EnterDigit(key);
    return;
  }
  double value = 0;
  if (!ReadDisplay(value)) {
    return;
  }
  // RunKey may turn Return or space into '=', which the lookup below then runs as equals.
  if (RunKey(key, value)) {
    return;
  }
  // Any non-digit key that RunKey does not end also ends a degree entry and cancels inv.
  DmsStage = 0;
  Inverse = false;
  ShowIndicator();
  const int code = OperationOf(key);
  if (code >= 0) {
    Key = QChar();
    WorkStack(code, value);
  }
}

// When NewEntry is set, the first key replaces the display: '.' then '5' gives '0.5'.
void TFormDentak::EnterDigit(char16_t key) {
  if (NewEntry) {
    if (key == u'0') {
      // A zero is an operand too; the entry stays new so that the next digit replaces it.
      Label1->SetCaption(QStringLiteral("0"));
    } else if (key == u'.') {
      Label1->SetCaption(QStringLiteral("0."));
      NewEntry = false;
    } else {
      Label1->SetCaption(QString(QChar(key)));
      NewEntry = false;
    }
    return;
  }
  // A second point in one entry is ignored.
  if (key == u'.' && Label1->Caption().contains(QLatin1Char('.'))) {
    return;
  }
  Label1->SetCaption(Label1->Caption() + QChar(key));
}

// The keys of the action table; true when the key ends there.
bool TFormDentak::RunKey(char16_t& key, double value) {
  switch (key) {
    // Min stores the display value without starting a new entry.
    case kMemoryIn:
      DentakMemory = value;
      break;
    case kMemoryPlus:
    case kMemoryMinus: {
      // A sum that is not finite keeps the memory as it was and shows the error.
      const double sum = key == kMemoryPlus ? DentakMemory + value : DentakMemory - value;
      if (std::isfinite(sum)) {
        DentakMemory = sum;
      } else {
        ShowCalcError();
      }
      NewEntry = true;
      break;
    }
    case kMemoryRecall:
      SetDisplay(DentakMemory);
      NewEntry = true;
      break;
    case kMemoryClear:
      DentakMemory = 0;
      NewEntry = true;
      break;
    // Without inv, each press adds the next part of a degree, minute, second entry and returns
    // true so that DmsStage survives. With inv, it shows the value as degrees, minutes and
    // seconds.
    case kDegreeMinuteSecond:
      if (!Inverse) {
        EnterDms(value);
        return true;
      }
      ShowDms(value);
      break;
    // Runs only when the display parses. '7' becomes '' and then '0', and the next digit starts a
    // new entry.
    case VK_BACK: {
      QString text = WithoutLastCharacter(Label1->Caption());
      if (text.isEmpty() || text == QStringLiteral("-0")) {
        text = QStringLiteral("0");
      }
      Label1->SetCaption(text);
      if (text == QStringLiteral("0")) {
        NewEntry = true;
      }
      break;
    }
    case VK_RETURN:
    case u' ':
      key = u'=';
      break;
    // Escape also resets the display, which ClearAll leaves alone.
    case VK_ESCAPE:
      ClearAll();
      Label1->SetCaption(QStringLiteral("0"));
      break;
    case u'c':
    case u'C':
    case u's':
    case u'S':
    case u't':
    case u'T':
      // Both cases are accepted and lowered, so RunTrigonometry sees only c, s or t.
      RunTrigonometry(QChar(key).toLower().unicode(), value);
      break;
    case u'e':
    case u'E':
      ShowUnaryResult(value * value);
      break;
    case u'i':
    case u'I':
      Inverse = !Inverse;
      DmsStage = 0;
      ShowIndicator();
      return true;
    case u'p':
    case u'P':
      SetDisplay(PI);
      NewEntry = true;
      break;
    case u'r':
    case u'R':
      ShowUnaryResult(std::pow(value, 0.5));
      break;
    case u'x':
    case u'X':
      ShowUnaryResult(1 / value);
      break;
    case u'z':
    case u'Z':
      Label1->SetCaption(QStringLiteral("0"));
      NewEntry = true;
      break;
    // The backslash key negates the display.
    case u'\\':
      SetDisplay(-value);
      NewEntry = true;
      break;
    default:
      break;
  }
  return false;
}

// 'x' at 0 gives infinity and 'r' of -4 gives a NaN. The error shows and the display keeps its
// value, but the entry still restarts.
void TFormDentak::ShowUnaryResult(double result) {
  if (std::isfinite(result)) {
    SetDisplay(result);
  } else {
    ShowCalcError();
  }
  NewEntry = true;
}

// Display angles are multiplied by DEG before cos, sin or tan, and inverse results are divided by
// it; atan2(value, 1) is the arctangent of value. inv lasts for one key only.
void TFormDentak::RunTrigonometry(char16_t key, double value) {
  double result = 0;
  if (key == u'c') {
    result = Inverse ? std::acos(value) / DEG : std::cos(value * DEG);
  } else if (key == u's') {
    result = Inverse ? std::asin(value) / DEG : std::sin(value * DEG);
  } else {
    result = Inverse ? std::atan2(value, 1.0) / DEG : std::tan(value * DEG);
  }
  Inverse = false;
  ShowIndicator();
  ShowUnaryResult(result);
}

// Entering 12, 30 and 36, each followed by this key, shows 12, 12.5 and 12.51. The value builds in
// Values[Count], the slot the next push fills.
void TFormDentak::EnterDms(double value) {
  switch (DmsStage) {
    case 0:
      Values[Count] = value;
      break;
    case 1:
      Values[Count] += value / 60;
      break;
    default:
      Values[Count] += value / 3600;
      // -1 so that the increment below starts the next entry at stage 0.
      DmsStage = -1;
      break;
  }
  SetDisplay(Values[Count]);
  ++DmsStage;
  NewEntry = true;
}

// 12.5 splits into 12 degrees, 30 minutes and 0 seconds, each the whole part of the previous
// remainder times 60. The text is cut to 18 characters, and the value waits in Values[Count] with
// ShowPending set.
void TFormDentak::ShowDms(double value) {
  constexpr int kDisplayLength = 18;
  Values[Count] = value;
  ShowPending = true;
  const double degrees = std::trunc(value);
  const double minutes = (value - degrees) * 60;
  const double wholeMinutes = std::trunc(minutes);
  const double seconds = (minutes - wholeMinutes) * 60;
  const double wholeSeconds = std::trunc(seconds);
  const double thirds = (seconds - wholeSeconds) * 60;
  const QString text = FloatToStr(degrees) + QString::fromUtf8("°") + FloatToStr(wholeMinutes) +
                       QString::fromUtf8("′") + FloatToStr(wholeSeconds) + QString::fromUtf8("″") +
                       FloatToStr(thirds);
  Label1->SetCaption(text.left(kDisplayLength));
}

// For 1 / 0 =, the fold gives infinity; PushAndFold restores the entries and shows the error, and
// NewEntry stays as it was.
void TFormDentak::WorkStack(int code, double value) {
  const FoldResult result = PushAndFold(
      Values, Ops, Count, value, static_cast<unsigned char>(code), Precedence,
      [this](unsigned char op, double newer, double older) { return Compute(op, newer, older); });
  if (result == FoldResult::NotFinite) {
    return;
  }
  NewEntry = true;
  // '=' shows the whole fold in Values[0] and clears; any other fold shows the newest result, e.g.
  // 6 after 2 * 3 +.
  if (code == kEquals) {
    SetDisplay(Values[0]);
    ClearAll();
  } else if (result == FoldResult::Folded) {
    SetDisplay(Values[Count - 1]);
  }
}

// Gives the sender only when it is one of the key panels; the dialog itself gives null.
TPanel* TFormDentak::KeyPanel(QObject* sender) const {
  for (const PanelKey& entry : PanelKeys) {
    if (entry.Panel == sender) {
      return entry.Panel;
    }
  }
  return nullptr;
}

// A click types the panel's key; memory panels, with key 0, are skipped.
void TFormDentak::PushButton(QObject* Sender) {
  for (const PanelKey& entry : PanelKeys) {
    if (entry.Panel == Sender && entry.Key != 0) {
      QChar key(entry.Key);
      FormKeyPress(key);
      return;
    }
  }
}

// With inv, recalls the panel's memory and cancels inv; otherwise stores the display in it when
// the display parses.
void TFormDentak::MemAClick(QObject* Sender) {
  TPanel* const memoryPanels[] = {MemA, MemB, MemC, MemD, MemE, MemF};
  for (int i = 0; i < 6; ++i) {
    if (memoryPanels[i] != Sender) {
      continue;
    }
    if (Inverse) {
      SetDisplay(MemoryOf(i));
      Inverse = false;
      ShowIndicator();
      return;
    }
    double value = 0;
    if (ReadDisplay(value)) {
      MemoryOf(i) = value;
      NewEntry = true;
    }
    return;
  }
}

// Only these keys flash their panel on key down and up; digits are compared with their characters.
TPanel* TFormDentak::PanelOfVirtualKey(int key) const {
  if (key >= '0' && key <= '9') {
    TPanel* const digits[] = {P0, P1, P2, P3, P4, P5, P6, P7, P8, P9};
    return digits[key - '0'];
  }
  switch (key) {
    case VK_RETURN:
    case VK_SPACE:
      return Pret;
    case 'P':
      return Ppai;
    case VK_OEM_PERIOD:
      return Pdot;
    case VK_OEM_5:
    case VK_OEM_102:
      return Pfugo;
    default:
      return nullptr;
  }
}

void TFormDentak::FormKeyDown(int& Key, TShiftState) {
  if (TPanel* panel = PanelOfVirtualKey(Key)) {
    panel->SetColor(clRed);
  }
}

void TFormDentak::FormKeyUp(int& Key, TShiftState) {
  if (TPanel* panel = PanelOfVirtualKey(Key)) {
    panel->SetColor(clWhite);
  }
}

// Hover: the panel under the pointer turns yellow and the previous one turns white again; null,
// from the dialog's background, just clears the colour.
void TFormDentak::FormMouseMove(QObject* Sender, TShiftState, int, int) {
  TPanel* panel = KeyPanel(Sender);
  if (panel == HotPanel) {
    return;
  }
  if (HotPanel != nullptr) {
    HotPanel->SetColor(clWhite);
  }
  if (panel != nullptr) {
    panel->SetColor(clYellow);
  }
  HotPanel = panel;
}

// Pressed keys show red until release.
void TFormDentak::FormMouseDown(QObject* Sender, TMouseButton, TShiftState, int, int) {
  if (TPanel* panel = KeyPanel(Sender)) {
    panel->SetColor(clRed);
  }
}

void TFormDentak::FormMouseUp(QObject* Sender, TMouseButton, TShiftState, int, int) {
  if (TPanel* panel = KeyPanel(Sender)) {
    panel->SetColor(clWhite);
  }
}

// Copies the caption as shown, which may be degree text from ShowDms.
void TFormDentak::N1Click(QObject*) {
  SetClipboardText(Label1->Caption());
}

// A pasted text is shown as it stands, and only when it parses as a number.
void TFormDentak::N2Click(QObject*) {
  if (!ClipboardHasText()) {
    return;
  }
  const QString text = ClipboardText();
  double value = 0;
  if (TryStrToFloat(text, value)) {
    Label1->SetCaption(text);
  }
}

// FormKeyDown colours the panel before the character runs. Every key is accepted, and QDialog's
// own key handling, which closes the dialog on Escape, is never called.
void TFormDentak::keyPressEvent(QKeyEvent* event) {
  int virtualKey = VirtualKeyOf(*event);
  FormKeyDown(virtualKey, ShiftStateOf(QGuiApplication::mouseButtons(), event->modifiers()));
  QChar key(KeyCharOf(*event));
  if (!key.isNull()) {
    FormKeyPress(key);
  }
  event->accept();
}

void TFormDentak::keyReleaseEvent(QKeyEvent* event) {
  int virtualKey = VirtualKeyOf(*event);
  FormKeyUp(virtualKey, ShiftStateOf(QGuiApplication::mouseButtons(), event->modifiers()));
  event->accept();
}

// The dialog is the sender, so KeyPanel gives null and the hover colour clears.
void TFormDentak::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FormMouseMove(this, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}
