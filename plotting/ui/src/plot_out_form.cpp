/*
 * Dialog for program output settings: the output file name and program number of the post data,
 * and the R, Q, Z, speed and feed of the first machining step, plus the machining's call number.
 * Each edit is bound through Fields to getter and setter lambdas that go through Post and Tool(),
 * so they read nothing while either is null. On showing, Post is pointed at the post data and the
 * tool labels are filled; done clears Machining, so it has to be set again before each showing for
 * the tool fields to come up.
 */
#include "plotting_ui/plot_out_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/edit.h"
#include "platform_ui/float_text.h"
#include "platform_ui/form_group.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/text_convert.h"
#include "platform_ui/window_placement.h"

TPlotOutForm* PlotOutForm = nullptr;

TPlotOutForm::TPlotOutForm(PostData& plotPost, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      PlotPost(plotPost) {
  setWindowTitle(QStringLiteral("プログラム出力"));
  auto* layout = new QVBoxLayout(this);
  for (QLabel** label : {&Label1, &Label2, &Label3, &Label4}) {
    *label = new QLabel(this);
    layout->addWidget(*label);
  }
  FormGroup fields(QString(), this);
  FileName = fields.Edit(QStringLiteral("出力ファイル名"));
  ProgramNomEdit = fields.Edit(QStringLiteral("プログラムNO"));
  ToolRefarenceZEdit = fields.Edit(QStringLiteral("リファレンス"));
  ToolStepEdit = fields.Edit(QStringLiteral("ステップ"));
  ToolZposEdit = fields.Edit(QStringLiteral("深さ"));
  ToolSpeedEdit = fields.Edit(QStringLiteral("回転数"));
  ToolFeedEdit = fields.Edit(QStringLiteral("送り"));
  ToolCallNomEdit = fields.Edit(QStringLiteral("ToolCallNomEdit"));
  layout->addWidget(fields.Box);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
  // A double-click on the file name opens the save dialog seeded with the current text.
  FileName->OnDblClick = [this](QObject* sender) { FileNameDblClick(sender); };
  SaveDialog1.DefaultExt = QStringLiteral("ncd");
  SaveDialog1.Filter =
      QStringLiteral("プロットﾌｧｲﾙ(*.plt)|*.plt|NCプログラム(*.ncd)|*.ncd|すべてのﾌｧｲﾙ(*.*)|*.*");
  SaveDialog1.FilterIndex = 2;
  // Only the name is picked here; the output asks "Update File?" before it replaces the file.
  SaveDialog1.AskBeforeReplacing = false;
  // The getters give an empty text while Post is null, and the setters then ignore the edit.
  Fields.Text(
      FileName, [this] { return Post != nullptr ? QString::fromUtf8(Post->file) : QString(); },
      [this](const QString& text) {
        if (Post != nullptr) {
          Post->file = text.toUtf8().toStdString();
        }
      });
  Fields.Text(
      ProgramNomEdit, [this] { return Post != nullptr ? ToUnicode(Post->ProgNO) : QString(); },
      [this](const QString& text) {
        if (Post != nullptr) {
          Post->ProgNO = FromUnicode(text);
        }
      });
  // The three numeric edits share one getter shape through a member pointer of TTOOLAT; it yields
  // null when there is no first step.
  for (const auto& [edit, member] :
       {std::pair{ToolRefarenceZEdit, &TTOOLAT::R}, std::pair{ToolStepEdit, &TTOOLAT::Q},
        std::pair{ToolZposEdit, &TTOOLAT::Z}}) {
    Fields.Number(edit,
                  [this, member] { return Tool() != nullptr ? &(Tool()->*member) : nullptr; });
  }
  Fields.Integer(ToolSpeedEdit, [this] { return Tool() != nullptr ? &Tool()->S : nullptr; });
  Fields.Number(ToolFeedEdit, [this] { return Tool() != nullptr ? &Tool()->F : nullptr; });
  // CallNo belongs to Machining, but it is gated on Tool(), so it is bound only when the machining
  // has at least one step.
  Fields.Integer(ToolCallNomEdit,
                 [this] { return Tool() != nullptr ? &Machining->CallNo : nullptr; });
}

// The first step of the machining, or null when there is no machining or it has no steps.
TTOOLAT* TPlotOutForm::Tool() const {
  return Machining != nullptr && Machining->Steps.Count > 0 ? &Machining->Steps.Data[0] : nullptr;
}

void TPlotOutForm::FormShow() {
  Post = &PlotPost;
  const TTOOLAT* tool = Tool();
  // Without a tool step the labels keep their earlier text and the fields are not shown.
  if (tool == nullptr) {
    return;
  }
  Label1->setText(QStringLiteral("使用工具 :  ") + ToUnicode(tool->Name));
  Label2->setText(QStringLiteral("工具番号(T) :") + QString::number(tool->T));
  Label3->setText(QStringLiteral("工具径番号(D) :") + QString::number(tool->D));
  Label4->setText(QStringLiteral("工具径 :") + FloatToStr(tool->Diameter));
  Fields.Show();
}

// Closes with OK only when Fields.Read accepts the fields; otherwise the dialog stays open.
void TPlotOutForm::BitBtn1Click(QObject*) {
  if (Fields.Read()) {
    done(mrOk);
  }
}

void TPlotOutForm::FileNameDblClick(QObject*) {
  SaveDialog1.FileName = FileName->text();
  // The edit takes the name only when the save dialog is accepted.
  if (SaveDialog1.Execute()) {
    FileName->setText(SaveDialog1.FileName);
  }
}

void TPlotOutForm::done(int result) {
  Machining = nullptr;
  QDialog::done(result);
}

// FormShow runs first so that the size fits the filled labels.
void TPlotOutForm::showEvent(QShowEvent* event) {
  FormShow();
  GrowToContents(*this);
  QDialog::showEvent(event);
}
