// The interpolation dialog driven through its handlers with a scripted dialog host.
#include "path_ui/interplot_form.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "path_ui/nurbs_form.h"
#include "platform/fixed_field.h"
#include "platform_ui/panel.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"

namespace {

// "曲線" in CP932.
const char kCurveName[] = "\x8b\xc8\x90\xfc";

// The fixture: a drawing with three layers and a spline of kind 1 with a distinct value in every
// field, so that any write shows up.
class InterplotForm : public testing::Test {
 protected:
  // Scripted is declared before Host and so is built first; Host routes the modal runs and
  // messages of the whole test through it.
  InterplotForm() : Host(Scripted) {
    for (const char* name : {"base", "dim", "holes"}) {
      TLayer layer;
      layer.Name = name;
      Drawing.Layers.Add(layer);
    }
    Spline.Kind = 1;
    Spline.BDegree = 3;
    Spline.Pitch = 0.2;
    Spline.LineTol = 0.01;
    Spline.ArcTol = 0.02;
    Spline.Color = 0x123456;
    Spline.Layer = 1;
    CopyField(Spline.Name, "spline4");
    Spline.Points.Ready = 1;
  }

  // Shows the dialog modally; while it is shown, edit changes the controls and the button
  // given ends it.
  int ShowAndPress(QPushButton* TInterplotForm::*button,
                   const std::function<void(TInterplotForm&)>& edit = {}) {
    // The answer runs inside ShowModal: the edit and the click happen while the dialog is the
    // modal one, and the result it leaves is what ShowModal returns.
    Scripted.AnswerModal([&](QDialog& dialog) {
      if (edit) {
        edit(Form);
      }
      (Form.*button)->click();
      return dialog.result();
    });
    // The result is reset to mrNone so that a result left from an earlier run is not read as this
    // one's.
    Form.setResult(mrNone);
    return ShowModal(Form);
  }

  void ChangeEveryField(TInterplotForm& form) {
    // Sets index 9 through SetItemIndex rather than a click, so the degree edit below keeps 2.5.
    form.RadioGroup1->SetItemIndex(9);
    form.Edit1->setText("0.5");
    form.Edit2->setText("2.5");
    form.Edit3->setText("0.1");
    form.Edit4->setText("0.3");
    form.Edit5->setText(QString::fromUtf8("曲線"));
    // Layer 2, named "holes" in the fixture's drawing.
    form.ComboBox1->setCurrentIndex(2);
    form.Shape1->SetColor(0x00FF00);
  }

  void ExpectUntouched() {
    EXPECT_EQ(Spline.Kind, 1);
    EXPECT_EQ(Spline.BDegree, 3);
    EXPECT_EQ(Spline.Pitch, 0.2);
    EXPECT_EQ(Spline.LineTol, 0.01);
    EXPECT_EQ(Spline.ArcTol, 0.02);
    EXPECT_EQ(Spline.Color, 0x123456);
    EXPECT_EQ(Spline.Layer, 1);
    EXPECT_EQ(FieldText(Spline.Name), "spline4");
  }

  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  TCal Drawing;
  MSpline Spline;
  TInterplotForm Form;
};

TEST_F(InterplotForm, SetSplineFillsTheControls) {
  Form.SetSpline(&Drawing, &Spline);
  EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("補間"));
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(Form.Edit1->text(), "0.2");
  EXPECT_EQ(Form.Edit2->text(), "3");
  EXPECT_EQ(Form.Edit3->text(), "0.01");
  EXPECT_EQ(Form.Edit4->text(), "0.02");
  EXPECT_EQ(Form.Shape1->Color(), 0x123456);
  ASSERT_EQ(Form.ComboBox1->count(), 3);
  EXPECT_EQ(Form.ComboBox1->itemText(2), "holes");
  EXPECT_EQ(Form.ComboBox1->currentIndex(), 1);
  EXPECT_EQ(Form.Edit5->text(), "spline4");
  EXPECT_EQ(Form.Spline, &Spline);
  EXPECT_EQ(Form.RadioGroup1->Item(8), QString::fromUtf8("spl円弧light"));
}

TEST_F(InterplotForm, OkWritesEveryFieldAndUnbinds) {
  Form.SetSpline(&Drawing, &Spline);
  const int result = ShowAndPress(&TInterplotForm::BitBtn1,
                                  [this](TInterplotForm& form) { ChangeEveryField(form); });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Spline.Kind, 9);
  EXPECT_EQ(Spline.BDegree, 2.5);
  EXPECT_EQ(Spline.Pitch, 0.5);
  EXPECT_EQ(Spline.LineTol, 0.1);
  EXPECT_EQ(Spline.ArcTol, 0.3);
  EXPECT_EQ(Spline.Color, 0x00FF00);
  EXPECT_EQ(Spline.Layer, 2);
  // The name typed as Unicode arrives in the spline's field as its CP932 bytes.
  EXPECT_EQ(FieldText(Spline.Name), kCurveName);
  EXPECT_EQ(Form.Spline, nullptr);
  EXPECT_TRUE(Scripted.Messages.empty());
}

TEST_F(InterplotForm, CancelLeavesTheSplineUntouched) {
  Form.SetSpline(&Drawing, &Spline);
  const int result = ShowAndPress(&TInterplotForm::BitBtn2,
                                  [this](TInterplotForm& form) { ChangeEveryField(form); });
  EXPECT_EQ(result, mrCancel);
  ExpectUntouched();
  EXPECT_EQ(Form.Spline, nullptr);
}

// OK on a field without a number shows the error and keeps the dialog open with the spline
// bound and untouched; cancel then ends it writing nothing.
TEST_F(InterplotForm, FieldWithoutANumberKeepsTheDialogOpen) {
  for (QLineEdit* TInterplotForm::*field : {&TInterplotForm::Edit1, &TInterplotForm::Edit2,
                                            &TInterplotForm::Edit3, &TInterplotForm::Edit4}) {
    Scripted.Messages.clear();
    Form.SetSpline(&Drawing, &Spline);
    const int result = ShowAndPress(&TInterplotForm::BitBtn2, [&](TInterplotForm& form) {
      ChangeEveryField(form);
      (form.*field)->setText("abc");
      // OK pressed inside the modal run: the dialog must stay open with the spline bound and
      // unchanged, and the outer press of cancel then ends it.
      form.BitBtn1->click();
      EXPECT_EQ(form.result(), mrNone);
      EXPECT_EQ(form.Spline, &Spline);
      ExpectUntouched();
    });
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(Scripted.Messages.size(), 1u);
    // The one message shown names the text that failed.
    EXPECT_TRUE(Scripted.Messages[0].Text.contains("abc"));
    ExpectUntouched();
    EXPECT_EQ(Form.Spline, nullptr);
  }
}

TEST_F(InterplotForm, OkAfterCorrectingTheFieldWritesEverything) {
  Form.SetSpline(&Drawing, &Spline);
  const int result = ShowAndPress(&TInterplotForm::BitBtn1, [this](TInterplotForm& form) {
    ChangeEveryField(form);
    // A comma as decimal mark holds no number here: one message is shown, then the corrected text
    // lets the outer OK write every field.
    form.Edit3->setText("0,1");
    form.BitBtn1->click();
    EXPECT_EQ(form.result(), mrNone);
    form.Edit3->setText("0.1");
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Scripted.Messages.size(), 1u);
  EXPECT_EQ(Spline.Kind, 9);
  EXPECT_EQ(Spline.BDegree, 2.5);
  EXPECT_EQ(Spline.Pitch, 0.5);
  EXPECT_EQ(Spline.LineTol, 0.1);
  EXPECT_EQ(Spline.ArcTol, 0.3);
  EXPECT_EQ(FieldText(Spline.Name), kCurveName);
  EXPECT_EQ(Form.Spline, nullptr);
}

// With no spline bound there is nothing to convert: OK closes.
TEST_F(InterplotForm, OkWithoutASplineCloses) {
  // A drawing but no spline: nothing is bound, so the "abc" below is never converted.
  Form.SetSpline(&Drawing, nullptr);
  Form.Edit1->setText("abc");
  EXPECT_EQ(ShowAndPress(&TInterplotForm::BitBtn1), mrOk);
  EXPECT_TRUE(Scripted.Messages.empty());
}

// A stored spline renamed through the dialog is found under its new name at once, so no
// registration hands that name out again.
TEST_F(InterplotForm, ARenamedStoredSplineIsFoundUnderItsNewName) {
  ASSERT_TRUE(Drawing.RegisterSpline(Spline));
  ASSERT_EQ(Drawing.GetNameKind("text0"), 0);
  // Binds the copy stored in the drawing, so the rename acts on the drawing's own list. Afterwards
  // the drawing resolves "text0", no longer treats it as free, frees "spline4", and the next text
  // registration skips to "text1".
  Form.SetSpline(&Drawing, &Drawing.Splines.Data[0]);
  ShowAndPress(&TInterplotForm::BitBtn1,
               [](TInterplotForm& form) { form.Edit5->setText(QStringLiteral("text0")); });
  EXPECT_EQ(Drawing.GetNameKind("text0"), 1009);
  EXPECT_EQ(Drawing.IsNameFree("text0"), 0);
  EXPECT_EQ(Drawing.IsNameFree("spline4"), 1);
  MText text;
  ASSERT_TRUE(Drawing.RegisterText(text));
  EXPECT_STREQ(text.Name, "text1");
}

TEST_F(InterplotForm, LongNamesAreCutToTheField) {
  Form.SetSpline(&Drawing, &Spline);
  ShowAndPress(&TInterplotForm::BitBtn1,
               [](TInterplotForm& form) { form.Edit5->setText(QString(150, QChar('A'))); });
  // A name of 150 characters is cut to 99.
  EXPECT_EQ(FieldText(Spline.Name), std::string(99, 'A'));
}

// A drawing without layers offers none to choose: the spline keeps its layer.
TEST_F(InterplotForm, NoLayerChosenKeepsTheLayer) {
  TCal bare;
  Form.SetSpline(&bare, &Spline);
  // With no layers in the combo box, nothing is selected.
  EXPECT_EQ(Form.ComboBox1->currentIndex(), -1);
  ShowAndPress(&TInterplotForm::BitBtn1);
  EXPECT_EQ(Spline.Layer, 1);
}

TEST_F(InterplotForm, FunctionChoiceShowsItsFields) {
  struct Case {
    int index;
    bool degree;
    bool weight;
    bool tolerances;
  };
  // The rows each index must show: degree for 3 and 8, weight only for 5, and tolerances for 7 to
  // 9.
  const std::vector<Case> cases = {{0, false, false, false}, {1, false, false, false},
                                   {2, false, false, false}, {3, true, false, false},
                                   {4, false, false, false}, {5, false, true, false},
                                   {6, false, false, false}, {7, false, false, true},
                                   {8, true, false, true},   {9, false, false, true}};
  Form.SetSpline(&Drawing, &Spline);
  const QList<QRadioButton*> buttons = Form.RadioGroup1->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 10);
  for (const Case& c : cases) {
    // The degree is reset to "3" before each click, so only a click on index 8 turns it into "1".
    Form.Edit2->setText("3");
    // click() emits clicked, so the dialog's handler runs as it would for a user.
    buttons[c.index]->click();
    EXPECT_EQ(Form.RadioGroup1->ItemIndex(), c.index);
    EXPECT_EQ(Form.Edit2->isVisibleTo(&Form), c.degree) << c.index;
    EXPECT_EQ(Form.Button2->isVisibleTo(&Form), c.weight) << c.index;
    EXPECT_EQ(Form.Edit3->isVisibleTo(&Form), c.tolerances) << c.index;
    EXPECT_EQ(Form.Edit4->isVisibleTo(&Form), c.tolerances) << c.index;
    EXPECT_EQ(Form.Edit2->text(), c.index == 8 ? "1" : "3") << c.index;
  }
}

// Opening on a light spline shows its fields but keeps its own degree.
TEST_F(InterplotForm, SetSplineShowsTheFieldsOfItsKind) {
  // Binding kind 8 sets the index without a click, so the degree shows its stored 3 and not 1.
  Spline.Kind = 8;
  Form.SetSpline(&Drawing, &Spline);
  EXPECT_TRUE(Form.Edit2->isVisibleTo(&Form));
  EXPECT_TRUE(Form.Edit3->isVisibleTo(&Form));
  EXPECT_FALSE(Form.Button2->isVisibleTo(&Form));
  EXPECT_EQ(Form.Edit2->text(), "3");
}

TEST_F(InterplotForm, ColourChosenInTheColourDialog) {
  Form.SetSpline(&Drawing, &Spline);
  Scripted.AnswerModal([](QDialog& dialog) {
    auto& colours = static_cast<QColorDialog&>(dialog);
    // The colour dialog must open on the swatch's colour.
    EXPECT_EQ(FromQColor(colours.currentColor()), 0x123456);
    colours.setCurrentColor(ToQColor(0x0000FF));
    return mrOk;
  });
  Form.Button1Click();
  EXPECT_EQ(Form.Shape1->Color(), 0x0000FF);
  // The colour dialog is cancelled this time, so the swatch keeps the colour chosen before.
  Scripted.AnswerModal([](QDialog& dialog) {
    static_cast<QColorDialog&>(dialog).setCurrentColor(ToQColor(0x00FF00));
    return mrCancel;
  });
  Form.Button1Click();
  EXPECT_EQ(Form.Shape1->Color(), 0x0000FF);
  // OK writes the swatch's colour into the spline.
  ShowAndPress(&TInterplotForm::BitBtn1);
  EXPECT_EQ(Spline.Color, 0x0000FF);
}

TEST_F(InterplotForm, WeightOpensTheNurbsDialogOnTheSpline) {
  TFormNurbs nurbs;
  // A local NURBS dialog is installed as the global one, and the global is cleared again before
  // the local goes out of scope.
  FormNurbs = &nurbs;
  // One control point, so the NURBS dialog has a single weight to fill.
  Spline.Spline::Points.Add(LPoint(0, 0));
  Form.SetSpline(&Drawing, &Spline);
  const int result = ShowAndPress(&TInterplotForm::Button2, [](TInterplotForm& form) {
    // The pitch typed here is never written, because the weight button cancels; only the kind
    // becomes 5, set by the button itself.
    form.Edit1->setText("9");
    form.RadioGroup1->SetItemIndex(5);
  });
  FormNurbs = nullptr;
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(Spline.Kind, 5);
  EXPECT_EQ(Spline.Pitch, 0.2);
  EXPECT_EQ(nurbs.Spline, &Spline);
  EXPECT_TRUE(nurbs.isVisible());
  EXPECT_EQ(Form.Spline, nullptr);
}

}  // namespace
