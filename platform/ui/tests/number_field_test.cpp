// Number fields: conversion, the error box, and all-or-nothing storing.
#include "platform_ui/number_field.h"

#include <gtest/gtest.h>

#include "platform_ui/scripted_dialog_host.h"

namespace {

class NumberField : public testing::Test {
 protected:
  // Installing Host routes the message boxes raised by failed conversions into Host.Messages while
  // the fixture lives, so tests read the messages and no dialog appears.
  NumberField() : Installed(Host) {}

  TScriptedDialogHost Host;
  ScopedDialogHost Installed;
};

TEST_F(NumberField, ANumberConvertsSilently) {
  double value = 7;
  // Leading and trailing spaces are allowed and exponent form is read, so " -1.5e2 " gives -150.
  EXPECT_TRUE(NumberOfField(QStringLiteral(" -1.5e2 "), value));
  EXPECT_EQ(value, -150.0);
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(NumberField, TextWithoutANumberShowsTheErrorAndKeepsTheValue) {
  // Each failing text gives exactly one error message that quotes the text and ends with a full
  // stop, and it leaves the value at 7.
  for (const char* text : {"", "abc", "1,5", "1.5x"}) {
    Host.Messages.clear();
    double value = 7;
    EXPECT_FALSE(NumberOfField(QString::fromUtf8(text), value)) << text;
    EXPECT_EQ(value, 7.0);
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].Text,
              QStringLiteral("'%1' is not a valid floating point value.").arg(text));
    EXPECT_EQ(Host.Messages[0].Type, mtError);
  }
}

TEST_F(NumberField, IntegerFields) {
  struct Case {
    const char* Text;
    bool Converts;
    int32_t Value;
  };
  // 2147483647 is the largest int32_t and converts, while one more overflows and is refused. A
  // fraction and a doubled sign are refused too, and 9 marks a value left untouched.
  const Case cases[] = {{"4", true, 4},           {" -12 ", true, -12},
                        {"+3", true, 3},          {"2147483647", true, 2147483647},
                        {"2147483648", false, 9}, {"1.5", false, 9},
                        {"+-3", false, 9},        {"", false, 9},
                        {"x", false, 9}};
  for (const Case& c : cases) {
    Host.Messages.clear();
    int32_t value = 9;
    EXPECT_EQ(IntegerOfField(QString::fromUtf8(c.Text), value), c.Converts) << c.Text;
    EXPECT_EQ(value, c.Value) << c.Text;
    if (c.Converts) {
      EXPECT_TRUE(Host.Messages.empty()) << c.Text;
    } else {
      ASSERT_EQ(Host.Messages.size(), 1u) << c.Text;
      EXPECT_EQ(Host.Messages[0].Text,
                QStringLiteral("'%1' is not a valid integer value.").arg(c.Text));
    }
  }
}

TEST_F(NumberField, ReadNumberFieldsStoresAllOrNothing) {
  double a = 1;
  int32_t b = 2;
  double c = 3;
  // Only 'bad' is reported, not 'worse', and none of a, b or c changes, although 10 and 20
  // converted before it.
  EXPECT_FALSE(ReadNumberFields({{QStringLiteral("10"), a},
                                 {QStringLiteral("20"), b},
                                 {QStringLiteral("bad"), c},
                                 {QStringLiteral("worse"), a}}));
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3.0);
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_TRUE(Host.Messages[0].Text.contains(QStringLiteral("'bad'")));

  EXPECT_TRUE(ReadNumberFields(
      {{QStringLiteral("10"), a}, {QStringLiteral("20"), b}, {QStringLiteral("0.5"), c}}));
  EXPECT_EQ(a, 10.0);
  EXPECT_EQ(b, 20);
  EXPECT_EQ(c, 0.5);
  // Still one message, because a successful read adds none.
  EXPECT_EQ(Host.Messages.size(), 1u);
}

TEST_F(NumberField, ReadNumberFieldsCanFailSilently) {
  double a = 1;
  int32_t b = 2;
  // With false as the last argument, a failure shows no message but still stores nothing. 2.5
  // fails because b is an int32_t.
  EXPECT_FALSE(ReadNumberFields({{QStringLiteral("10"), a}, {QStringLiteral("2.5"), b}}, false));
  EXPECT_EQ(a, 1.0);
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_TRUE(ReadNumberFields({{QStringLiteral("10"), a}, {QStringLiteral("-4"), b}}, false));
  EXPECT_EQ(a, 10.0);
  EXPECT_EQ(b, -4);
}

}  // namespace
