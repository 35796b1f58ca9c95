// Message boxes, file dialogs and modal forms all go through one replaceable dialog host:
// the default one shows Qt dialogs, tests install a scripted one.
#pragma once

#include <QString>
#include <initializer_list>

#include "platform_ui/modal_result.h"

class QDialog;
class TFileDialog;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp
};

class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn button : buttons) {
      Bits |= 1u << unsigned(button);
    }
  }
  constexpr bool Contains(TMsgDlgBtn button) const {
    return (Bits & (1u << unsigned(button))) != 0;
  }
  friend constexpr bool operator==(const TMsgDlgButtons&, const TMsgDlgButtons&) = default;

 private:
  unsigned Bits = 0;
};

// The buttons in the order a message shows them.
inline constexpr TMsgDlgBtn kMsgDlgButtonOrder[] = {
    mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp};

// The modal result a message button gives.
int ModalResultOf(TMsgDlgBtn button);

struct TMessageRequest {
  QString Text;
  QString Caption;
  TMsgDlgType Type = mtInformation;
  TMsgDlgButtons Buttons;
  // Modal result of the button that Enter presses.
  int DefaultResult = mrOk;
};

class TDialogHost {
 public:
  virtual ~TDialogHost() = default;
  // Shows a message and returns the modal result of the button pressed (mrCancel when closed).
  virtual int ShowMessage(const TMessageRequest& request) = 0;
  // Asks for a file name; true and the dialog's FileName (and FilterIndex) set when chosen.
  virtual bool ExecuteFileDialog(TFileDialog& dialog) = 0;
  // Runs a form modally and returns its modal result (mrCancel when closed by its close box).
  virtual int ShowModal(QDialog& form) = 0;
};

// The installed host, or the Qt one when none is installed.
TDialogHost& DialogHost();
// The host that shows Qt's dialogs.
TDialogHost& QtDialogHost();
// Installs a host (nullptr goes back to the Qt one); returns the previous installation.
TDialogHost* SetDialogHost(TDialogHost* host);

// Installs a host for the lifetime of this object.
class ScopedDialogHost {
 public:
  explicit ScopedDialogHost(TDialogHost& host) : Previous(SetDialogHost(&host)) {}
  ~ScopedDialogHost() { SetDialogHost(Previous); }
  ScopedDialogHost(const ScopedDialogHost&) = delete;
  ScopedDialogHost& operator=(const ScopedDialogHost&) = delete;

 private:
  TDialogHost* Previous;
};

// The message dialog: caption "Warning", "Error", "Information" or "Confirm" by type (the
// application's name for mtCustom); Enter presses OK, else Yes, else Retry, else the first.
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);
// The application's message box; flags as in modal_result.h; returns IDOK, IDYES, ...
int MessageBox(const QString& text, const QString& caption, unsigned flags);
// The application's default error box: the message (ending in a full stop), captioned with
// the application's name, error icon, OK.
void ShowException(const QString& message);
// Shows a form modally through the host.
int ShowModal(QDialog& form);
