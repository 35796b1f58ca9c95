#include "expander_ui/end_texts.h"

#include "expander/nc_driver.h"

// Maps NC::Step end results to the texts shown at the end of a run; any other code gets a fallback
// text.
QString EndText(int result) {
  switch (result) {
    case kStepEnd:
      return QStringLiteral("終わりだよー(Standart Fin)");
    case kStepNoFile:
      return QStringLiteral("ファイルが見つかりません");
    case kStepCheckFailed:
      return QStringLiteral("失敗しましたmemory err!");
    case kStepNestOver:
      return QStringLiteral("proguram nest over!");
    case kStepMacroError:
      return QStringLiteral("macro error!");
    default:
      return QStringLiteral("このメッセージは出るはずない");
  }
}
