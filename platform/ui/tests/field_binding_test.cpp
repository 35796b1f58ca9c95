// Dialog fields tied to values and values bound to a caller's variables.
#include "platform_ui/field_binding.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"

namespace {

enum class Move { Stay, Go, Return };

// A dialog of a number, a whole number, a text, a choice and a number reached through a pointer
// that may be missing.
class FieldBinding : public testing::Test {
 protected:
  // Host is declared before Installed and so is built first, which lets the ScopedDialogHost take
  // it. Each field is registered with the value it shows and reads: Name through a getter and
  // setter pair, and Optional through a getter that returns Spare, which starts as a null pointer.
  FieldBinding() : Installed(Host) {
    Fields.Number(&Length, Width);
    Fields.Integer(&Count, Rings);
    Fields.Text(
        &Name, [this] { return Label; }, [this](const QString& text) { Label = text; });
    Fields.Choice(&Moves, Chosen);
    Fields.Number(&Optional, [this] { return Spare; });
  }

  // Fills every field in one call, so each Read case starts from a known set of typed texts. Row
  // -1 stands for no choice, which Read stores as -1 in Chosen.
  void Type(const char* length, const char* count, const char* name, int row,
            const char* optional) {
    Length.setText(QString::fromUtf8(length));
    Count.setText(QString::fromUtf8(count));
    Name.setText(QString::fromUtf8(name));
    Moves.SetItemIndex(row);
    Optional.setText(QString::fromUtf8(optional));
  }

  TScriptedDialogHost Host;
  ScopedDialogHost Installed;
  QLineEdit Length, Count, Name, Optional;
  TRadioGroup Moves{QStringLiteral("move"),
                    {QStringLiteral("stay"), QStringLiteral("go"), QStringLiteral("return")}};
  double Width = 12.5;
  int32_t Rings = 60;
  QString Label = QStringLiteral("first");
  Move Chosen = Move::Go;
  double* Spare = nullptr;
  // Fields is declared last, so it is destroyed before the widgets and values whose addresses it
  // was given.
  TFieldBinding Fields;
};

TEST_F(FieldBinding, ShowsEachValueInItsFieldsForm) {
  Optional.setText(QStringLiteral("kept"));
  Width = 1.5e-6;
  // 1.5e-6 is shown in exponent form, as FloatToStr writes it.
  Fields.Show();
  EXPECT_EQ(Length.text(), QStringLiteral("1.5E-6"));
  EXPECT_EQ(Count.text(), QStringLiteral("60"));
  EXPECT_EQ(Name.text(), QStringLiteral("first"));
  EXPECT_EQ(Moves.ItemIndex(), 1);
  // A value that cannot be reached leaves its field alone.
  EXPECT_EQ(Optional.text(), QStringLiteral("kept"));
  double spare = 3;
  Spare = &spare;
  Width = 7;
  // Show with a field refreshes only that field: Length keeps its old text although Width is now
  // 7.
  Fields.Show(&Optional);
  EXPECT_EQ(Optional.text(), QStringLiteral("3"));
  EXPECT_EQ(Length.text(), QStringLiteral("1.5E-6"));
}

TEST_F(FieldBinding, ReadStoresEveryFieldOrNone) {
  Type("8", "x", "second", 2, "1");
  // The bad count stops the whole read. One message names the text, and no value changes, not even
  // Width, whose field held a valid number.
  EXPECT_FALSE(Fields.Read());
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("'x' is not a valid integer value."));
  EXPECT_EQ(Width, 12.5);
  EXPECT_EQ(Label, QStringLiteral("first"));
  EXPECT_EQ(Chosen, Move::Go);
  // A field whose value cannot be reached is still converted, and what it holds dropped.
  Type("8", "3", "second", 2, "y");
  EXPECT_FALSE(Fields.Read());
  EXPECT_EQ(Width, 12.5);

  Type("8", "3", "second", -1, "4");
  EXPECT_TRUE(Fields.Read());
  EXPECT_EQ(Width, 8);
  EXPECT_EQ(Rings, 3);
  EXPECT_EQ(Label, QStringLiteral("second"));
  EXPECT_EQ(static_cast<int>(Chosen), -1);
  // Spare stays null, because nothing is written through a missing pointer.
  EXPECT_EQ(Spare, nullptr);
}

TEST_F(FieldBinding, ARefusedReadPutsEveryValueBack) {
  double spare = 3;
  Spare = &spare;
  Type("8", "3", "second", 0, "4");
  double widthSeen = 0;
  // The check runs after the values are stored, since it sees Width as 8. Returning false restores
  // every value, including the one behind Spare.
  EXPECT_FALSE(Fields.Read([&] {
    widthSeen = Width;
    return false;
  }));
  EXPECT_EQ(widthSeen, 8);
  EXPECT_EQ(Width, 12.5);
  EXPECT_EQ(Rings, 60);
  EXPECT_EQ(Label, QStringLiteral("first"));
  EXPECT_EQ(Chosen, Move::Go);
  EXPECT_EQ(spare, 3);
  EXPECT_TRUE(Fields.Read([] { return true; }));
  EXPECT_EQ(spare, 4);
}

TEST_F(FieldBinding, BoundVariablesTakeTheValuesBackUntilUnbound) {
  double width = 20;
  int pattern = 1;
  double index = 0;
  // Binding copies each variable into its value at once, so Width becomes 20 and index becomes 1.
  // A null pointer is refused with false.
  EXPECT_TRUE(Fields.Bind(&width, Width));
  EXPECT_TRUE(Fields.Bind(&pattern, index));
  EXPECT_FALSE(Fields.Bind(static_cast<double*>(nullptr), Width));
  EXPECT_TRUE(Fields.IsBound());
  EXPECT_EQ(Width, 20);
  EXPECT_EQ(index, 1);
  Width = 9.5;
  // WriteBack converts to the variable's type: 2.9 ends as 2 in the int pattern, so the fraction
  // is cut off.
  index = 2.9;
  Fields.WriteBack();
  EXPECT_EQ(width, 9.5);
  EXPECT_EQ(pattern, 2);
  Fields.Unbind();
  EXPECT_FALSE(Fields.IsBound());
  // After Unbind, WriteBack leaves the variables alone, so width keeps 9.5.
  Width = 1;
  Fields.WriteBack();
  EXPECT_EQ(width, 9.5);
}

}  // namespace
