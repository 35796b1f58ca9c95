/*
 * Builds a path tab whose global dialog pointers lead to forms owned by the fixture. It routes the
 * loop and stroke-text callbacks of those forms back into the frame, and replaces the
 * post-settings load with a counter. It also points the three plots at one PostData whose file
 * lies in a temporary folder. The Answer helpers queue a function on Host for the next modal
 * showing. That function fills the shown form as a user would, presses OK and returns the form's
 * result, so a refused OK returns mrNone.
 */
#include "command_tab_fixture.h"

#include <utility>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform_ui/edit.h"
#include "platform_ui/radio_group.h"

// The machining has exactly one tool step, and its code decides whether the tool choice lists it:
// "MILL" is listed, the G81 code in the binding test is not.
THOLE Machining(const char* name, const char* code, double diameter) {
  THOLE hole;
  hole.Drilling.Name = name;
  TTOOLAT step;
  step.Code = code;
  step.Diameter = diameter;
  hole.Drilling.Steps.Add(step);
  return hole;
}

// The forms are members, so each global pointer set here is valid only while this fixture lives.
CommandTab::CommandTab() {
  PlotOutForm = &PlotOut;
  LoopSelectForm = &LoopSelect;
  PocketPassForm = &PocketPass;
  TrokoidForm = &Trokoid;
  StrokTextForm = &StrokText;
  // Choosing a row in the loop dialog draws that loop on the tab's drawing.
  LoopSelect.ShowEdgeRoots = [this](const IEdgeRoots& loops, int index) {
    Frame.ShowEdgeRoots(loops, index, true);
  };
  StrokText.PreviewStrokeText = [this](MText& text) { Frame.PreviewStrokeText(text); };
  StrokText.CommitStrokeText = [this] { Frame.CommitStrokeText(); };
  StrokText.CancelStrokeText = [this] { Frame.CancelStrokeText(); };
  // The real settings load is replaced, and SettingsLoads tells the tests how often the tab asked
  // for it.
  Frame.LoadPostSettings = [this] {
    ++SettingsLoads;
    return true;
  };
  Post.file = Folder.File("out.ncd");
  // All three plots write through the same Post, so a test can check any one of them through one
  // object.
  for (TPlot* plot : {&Now, &Stock, &Offset}) {
    plot->Post = &Post;
  }
}

// The pointers are cleared before the member forms are destroyed, so nothing is left pointing at
// freed forms.
CommandTab::~CommandTab() {
  PlotOutForm = nullptr;
  LoopSelectForm = nullptr;
  PocketPassForm = nullptr;
  TrokoidForm = nullptr;
  StrokTextForm = nullptr;
}

// The machining is added before Bind, and RefreshAll refills the tool choice so that the mill
// appears in it.
void CommandTab::BindWithMill(double diameter) {
  Work.Holes.Items.Add(Machining("end mill", "MILL", diameter));
  Bind();
  Frame.RefreshAll();
}

void CommandTab::AnswerOutput(const std::string& file, double depth) {
  // The values are captured by copy because the function runs later, when the tab shows the
  // dialog. The result is reset to mrNone first, so a refused OK reports mrNone and not a result
  // left over from before. FormShow is called as the real showing would call it, so the fields
  // hold the bound values before they are overwritten.
  Host.AnswerModal([file, depth](QDialog& shown) {
    auto& form = dynamic_cast<TPlotOutForm&>(shown);
    form.setResult(mrNone);
    form.FormShow();
    form.FileName->setText(QString::fromStdString(file));
    form.ToolZposEdit->setText(QString::number(depth));
    form.BitBtn1Click(form.BitBtn1);
    return form.result();
  });
}

void CommandTab::AnswerPocket(int kind, int lastMove) {
  AnswerPocketWith([kind, lastMove](TPocketPassForm& form) {
    QToolButton* buttons[] = {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3};
    // A kind of 1 to 3 clicks SpeedButton1 to SpeedButton3 (contour, zigzag, island). A kind of 0
    // presses no button and leaves the kind unset.
    if (kind > 0) {
      buttons[kind - 1]->click();
    }
    form.RadioGroup3->SetItemIndex(lastMove);
  });
}

void CommandTab::AnswerPocketWith(std::function<void(TPocketPassForm&)> fill) {
  Host.AnswerModal([fill = std::move(fill)](QDialog& shown) {
    auto& form = dynamic_cast<TPocketPassForm&>(shown);
    form.setResult(mrNone);
    form.FormShow();
    fill(form);
    form.OkBitBtnClick(form.OkBitBtn);
    return form.result();
  });
}

// The texts are returned in the order in which the messages were shown.
std::vector<QString> CommandTab::MessageTexts() const {
  std::vector<QString> texts;
  for (const TMessageRequest& message : Host.Messages) {
    texts.push_back(message.Text);
  }
  return texts;
}

std::vector<std::string> CommandTab::BlockLabels() const {
  std::vector<std::string> labels;
  for (int i = 0; i < Now.Path.Lines.Count; ++i) {
    labels.emplace_back(Now.Path.Lines.Data[i].Label);
  }
  return labels;
}
