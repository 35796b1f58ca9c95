// TPlotOutForm: the program output dialog: the NC file, the program number and the tool data of
// the machining a path is written with.
#pragma once

#include <QDialog>

#include "holes/hole_records.h"
#include "path/post_data.h"
#include "platform_ui/field_binding.h"
#include "platform_ui/file_dialog.h"

class QLabel;
class QPushButton;
class TEdit;

class TPlotOutForm : public QDialog {
 public:
  // plotPost is the data module's output settings, bound when the dialog shows.
  explicit TPlotOutForm(PostData& plotPost, QWidget* owner = nullptr);

  // Binds the output settings and shows them; with a machining set, also its name, call number
  // and first tool step (the fields keep their texts without one).
  void FormShow();
  // OK: the output file and the program number go into the settings, R, Q, Z, S and F into the
  // machining's first tool step and the call number into the machining, which is let go. A field
  // that holds no number shows the conversion error and the dialog stays open with nothing
  // written.
  void BitBtn1Click(QObject* sender);
  // The save dialog chooses the output file.
  void FileNameDblClick(QObject* sender);
  // Every close lets go of the machining.
  void done(int result) override;

  PostData* Post = nullptr;
  // The machining the dialog edits, set by the caller before it shows the dialog.
  DRILLING* Machining = nullptr;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  TEdit* FileName;
  TEdit* ProgramNomEdit;
  TEdit* ToolRefarenceZEdit;
  TEdit* ToolStepEdit;
  TEdit* ToolZposEdit;
  TEdit* ToolSpeedEdit;
  TEdit* ToolFeedEdit;
  TEdit* ToolCallNomEdit;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  TSaveDialog SaveDialog1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The first tool step of the machining; null without one.
  TTOOLAT* Tool() const;

  PostData& PlotPost;
  // The edits tied to the settings and to the machining's first tool step.
  TFieldBinding Fields;
};

// The dialog created at start-up.
extern TPlotOutForm* PlotOutForm;
