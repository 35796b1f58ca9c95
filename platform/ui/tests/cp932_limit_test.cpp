#include "platform_ui/cp932_limit.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

// Types the text at the end of the edit, as a user would.
void Type(QLineEdit& edit, const QString& text) {
  edit.end(false);
  edit.insert(text);
}

TEST(LimitCp932Length, CountsBytesNotCharacters) {
  QLineEdit edit;
  LimitCp932Length(edit, 5);
  Type(edit, QStringLiteral("あい"));  // 4 bytes
  Type(edit, QStringLiteral("う"));    // would make 6
  EXPECT_EQ(edit.text(), QStringLiteral("あい"));
  Type(edit, QStringLiteral("a"));
  EXPECT_EQ(edit.text(), QStringLiteral("あいa"));
  Type(edit, QStringLiteral("b"));
  EXPECT_EQ(edit.text(), QStringLiteral("あいa"));
}

TEST(LimitCp932Length, APasteBeyondTheLimitIsRefused) {
  QLineEdit edit;
  LimitCp932Length(edit, 255);
  Type(edit, QString(200, QChar(u'字')));
  EXPECT_TRUE(edit.text().isEmpty());
  Type(edit, QString(300, QChar(u'x')));
  EXPECT_EQ(edit.text(), QString(255, QChar(u'x')));
}

}  // namespace
