/*
 * Test fixture helpers that put the test's own join, block and approach forms in place of the
 * global form pointers for the fixture's lifetime, so that the frame's modal showings reach forms
 * the tests can fill. The helpers answer the next modal showing through Host.AnswerModal, and
 * ClickWith drives the frame's handlers in the order move, press, click, release. BlockLabels and
 * PointNames copy the current path's labels and point names, so tests can compare them as vectors.
 */
#include "trim_tab_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform_ui/radio_group.h"

TrimTab::TrimTab() {
  // The globals point at members of this fixture, so the destructor must reset them to null or
  // they would dangle into the next test.
  SelectForm = &Select;
  TrimForm = &Trim;
  AprochForm = &Aproch;
  // The join dialog's preview goes to the frame, so a clicked candidate appears in the image the
  // tests read.
  Select.ShowTrimLine = [this](const TRIMLINE& block) { Frame.ShowTrimLine(block); };
}

TrimTab::~TrimTab() {
  SelectForm = nullptr;
  TrimForm = nullptr;
  AprochForm = nullptr;
}

void TrimTab::ClickWith(double x, double y, TShiftState shift) {
  MoveTo(x, y, shift);
  const TPoint pixel = PixelOf(x, y);
  // The press carries the held keys with ssLeft added, and the release carries none.
  Frame.DrowPanel1MouseDown(nullptr, mbLeft, shift << ssLeft, pixel.x, pixel.y);
  Frame.DrawBox1Click(nullptr);
  Frame.DrawBox1MouseUp(nullptr, mbLeft, {}, pixel.x, pixel.y);
}

void TrimTab::ChooseJoin(int row, const QString& pitch) {
  Host.AnswerModal([row, pitch](QDialog& shown) {
    auto& form = dynamic_cast<TSelectForm&>(shown);
    // The result is reset before OK, so an OK the form refuses (such as a pitch of 0) comes back
    // as mrNone and no block is added.
    form.setResult(mrNone);
    form.ListBox1->setCurrentRow(row);
    form.ListBox1Click(form.ListBox1);
    // A null pitch leaves the pitch field as the form filled it.
    if (!pitch.isNull()) {
      form.Edit1->setText(pitch);
    }
    form.BitBtnOkClick(form.BitBtnOk);
    return form.result();
  });
}

void TrimTab::AnswerApproach(int choice, double length) {
  Host.AnswerModal([choice, length](QDialog& shown) {
    auto& form = dynamic_cast<TAprochForm&>(shown);
    form.RadioGroup1->SetItemIndex(choice);
    form.Edit1->setText(QString::number(length));
    form.BitBtn1Click(form.BitBtn1);
    return form.result();
  });
}

std::vector<std::string> TrimTab::BlockLabels() const {
  std::vector<std::string> labels;
  for (int i = 0; i < Now.Path.Lines.Count; ++i) {
    labels.emplace_back(Now.Path.Lines.Data[i].Label);
  }
  return labels;
}

std::vector<std::string> TrimTab::PointNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < Now.Points.Count; ++i) {
    names.emplace_back(Now.Points.Data[i].Name);
  }
  return names;
}
