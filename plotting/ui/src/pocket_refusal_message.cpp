#include "plotting_ui/pocket_refusal_message.h"

#include "platform_ui/dialog_host.h"

QString PocketRefusalText(PocketRefusal why) {
  switch (why) {
    case PocketRefusal::None:
      break;
    case PocketRefusal::NoKind:
      return QStringLiteral("ポケットの種類が選ばれていません");
    case PocketRefusal::NoPathDirection:
      return QStringLiteral("パス方向が選ばれていません");
    case PocketRefusal::OpenLoop:
      return QStringLiteral("選択した枠が閉じていないか、図面と合いません");
    case PocketRefusal::UnusableValue:
      return QStringLiteral("カッター直径、仕上げ代、粗挽き時の減速Rは0以上の数にしてください");
    case PocketRefusal::UnclearedStep:
      return QStringLiteral("ずらし分は0より大きく、カッター直径より小さい数にしてください");
    case PocketRefusal::NotOuterAndIslands:
      return QStringLiteral("島の枠が外周の枠の内側にないか、外周と交わっています");
    case PocketRefusal::NoPass:
      return QStringLiteral("ポケットにカッターが入りません");
    case PocketRefusal::LinkLeavesPocket:
      return QStringLiteral("パスをつなぐ移動がポケットの内側に収まりません");
  }
  return {};
}

void ShowPocketRefusal(PocketRefusal why) {
  MessageDlg(PocketRefusalText(why), mtError, {mbOK});
}
