/*
 * Routes every message box and modal dialog through one replaceable TDialogHost, which defaults to
 * a Qt-based host created on first use. MessageDlg and MessageBox both describe a message as text,
 * caption, type, button set and default result. MessageBox derives these from packed flags.
 * SetDialogHost swaps the host and returns the old one, so a caller can install its own host and
 * restore the previous one later.
 */
#include "platform_ui/dialog_host.h"

#include <QGuiApplication>

#include "qt_dialog_host.h"

namespace {

TDialogHost* InstalledHost = nullptr;

QString ApplicationTitle() {
  return QGuiApplication::applicationDisplayName();
}

QString CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return QStringLiteral("Warning");
    case mtError:
      return QStringLiteral("Error");
    case mtInformation:
      return QStringLiteral("Information");
    case mtConfirmation:
      return QStringLiteral("Confirm");
    default:
      return ApplicationTitle();
  }
}

// OK wins as the default, then Yes, then Retry. Otherwise the first button in kMsgDlgButtonOrder
// wins, and an empty set gives mrNone. For example, {mbYes, mbOK} gives mrOk.
int MessageDlgDefault(TMsgDlgButtons buttons) {
  for (TMsgDlgBtn preferred : {mbOK, mbYes, mbRetry}) {
    if (buttons.Contains(preferred)) {
      return ModalResultOf(preferred);
    }
  }
  for (TMsgDlgBtn button : kMsgDlgButtonOrder) {
    if (buttons.Contains(button)) {
      return ModalResultOf(button);
    }
  }
  return mrNone;
}

TMsgDlgButtons MessageBoxButtons(unsigned flags) {
  // The low four bits pick the button set, and unknown values fall back to OK alone.
  switch (flags & 0xF) {
    case MB_OKCANCEL:
      return {mbOK, mbCancel};
    case MB_ABORTRETRYIGNORE:
      return {mbAbort, mbRetry, mbIgnore};
    case MB_YESNOCANCEL:
      return {mbYes, mbNo, mbCancel};
    case MB_YESNO:
      return {mbYes, mbNo};
    case MB_RETRYCANCEL:
      return {mbRetry, mbCancel};
    default:
      return {mbOK};
  }
}

// The first button of each set is its default.
int MessageBoxDefault(unsigned flags) {
  switch (flags & 0xF) {
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
    default:
      return IDOK;
  }
}

TMsgDlgType MessageBoxType(unsigned flags) {
  // Bits four to seven pick the message type, and anything else gives mtCustom.
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      return mtError;
    case MB_ICONQUESTION:
      return mtConfirmation;
    case MB_ICONWARNING:
      return mtWarning;
    case MB_ICONINFORMATION:
      return mtInformation;
    default:
      return mtCustom;
  }
}

}  // namespace

int ModalResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
      return mrYes;
    case mbNo:
      return mrNo;
    case mbOK:
      return mrOk;
    case mbCancel:
      return mrCancel;
    case mbAbort:
      return mrAbort;
    case mbRetry:
      return mrRetry;
    case mbIgnore:
      return mrIgnore;
    case mbAll:
      return mrAll;
    case mbNoToAll:
      return mrNoToAll;
    case mbYesToAll:
      return mrYesToAll;
    case mbHelp:
      // Help has no modal result and maps to mrNone, like any value outside the enumeration.
      return mrNone;
  }
  return mrNone;
}

TDialogHost& QtDialogHost() {
  static TQtDialogHost qtHost;
  return qtHost;
}

TDialogHost& DialogHost() {
  // When no host is installed, the Qt host is used.
  return InstalledHost != nullptr ? *InstalledHost : QtDialogHost();
}

TDialogHost* SetDialogHost(TDialogHost* host) {
  TDialogHost* previous = InstalledHost;
  InstalledHost = host;
  return previous;
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return DialogHost().ShowMessage(
      {text, CaptionOf(type), type, buttons, MessageDlgDefault(buttons)});
}

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
  return DialogHost().ShowMessage(
      {text, caption, MessageBoxType(flags), MessageBoxButtons(flags), MessageBoxDefault(flags)});
}

void ShowException(const QString& message) {
  QString text = message;
  // A full stop is added only when the last character sorts above '.'. So "Disk full" becomes
  // "Disk full.", and text ending in '.' is left as it is.
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
    text += QLatin1Char('.');
  }
  DialogHost().ShowMessage({text, ApplicationTitle(), mtError, {mbOK}, mrOk});
}

int ShowModal(QDialog& form) {
  return DialogHost().ShowModal(form);
}
