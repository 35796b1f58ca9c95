// Open and save dialogs, shown through the dialog host.
#pragma once

#include <QString>
#include <QStringList>

class TFileDialog {
 public:
  virtual ~TFileDialog() = default;

  QString Title;
  // "Description|*.ext;*.ext2|Description|*.*" pairs.
  QString Filter;
  // 1-based index of the filter in use.
  int FilterIndex = 1;
  QString InitialDir;
  // Extension without the dot, added to a chosen name that has none.
  QString DefaultExt;
  QString FileName;
  // An open dialog that loads takes only a file that exists; one that names a file to be
  // written takes a new name as well.
  bool FileMustExist = false;
  // A dialog whose file is written as soon as it is chosen asks before it takes a file that
  // exists; one that only picks a name for a later output, which asks itself, does not.
  bool AskBeforeReplacing = true;

  bool IsSave() const { return Save; }
  // A save dialog, or an open dialog that names a file to be written.
  bool NamesFileToWrite() const { return Save || !FileMustExist; }
  // Asks for a file; true with FileName set when one was chosen. A dialog that names a file to
  // be written asks, unless told not to, before it takes a file that exists, as a save dialog
  // does: No (the default answer) shows the dialog again.
  bool Execute();

 protected:
  explicit TFileDialog(bool save) : Save(save) {}

 private:
  bool Save;
};

class TOpenDialog : public TFileDialog {
 public:
  TOpenDialog() : TFileDialog(false) {}
};

class TSaveDialog : public TFileDialog {
 public:
  TSaveDialog() : TFileDialog(true) {}
};

// Qt name filters ("Description (*.ext *.ext2)") of a "Description|patterns|..." filter; a
// description that ends with its patterns in parentheses ("Drawing(*.cal)") is kept as it is.
QStringList QtNameFilters(const QString& filter);
