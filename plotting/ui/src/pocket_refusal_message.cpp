/*
 * Maps each pocket refusal to its Japanese message and shows it in a message box with an OK
 * button. Stopping at the maximum count is reported as a warning, every other refusal as an error.
 */
#include "plotting_ui/pocket_refusal_message.h"

#include "platform_ui/dialog_host.h"

QString PocketRefusalText(PocketRefusal why) {
  switch (why) {
    case PocketRefusal::None:
      // None falls through to the empty text returned at the end.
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
    case PocketRefusal::OffsetsOutOfPocket:
      return QStringLiteral(
          "回る向きとオフセットの向きが合わず、オフセットがポケットの外側に向かうため"
          "ジグザグを作れません");
    case PocketRefusal::IslandsUnbuilt:
      return QStringLiteral("島のまわりの輪郭を作れませんでした");
    case PocketRefusal::TooLarge:
      return QStringLiteral("ポケットが要素数または計算量の上限を超えます");
    case PocketRefusal::ZigzagIslands:
      return QStringLiteral("この島のまわりはジグザグで加工できません。島ポケットを使ってください");
    case PocketRefusal::CutTooNear:
      return QStringLiteral(
          "切削がカッター半径より壁や島に近づくため、パスを作りませんでした（印の位置）");
    case PocketRefusal::RapidInWork:
      return QStringLiteral(
          "工具が材料の中にあるまま早送りするため、パスを作りませんでした（印の位置）");
    case PocketRefusal::CountStopped:
      return QStringLiteral("最大粗挽き分割回数に達したため、ポケットを削り残しています");
  }
  // Also reached for values outside the listed refusals.
  return {};
}

void ShowPocketRefusal(PocketRefusal why) {
  // A pocket left uncleared was still built: a warning, not an error.
  MessageDlg(PocketRefusalText(why), why == PocketRefusal::CountStopped ? mtWarning : mtError,
             {mbOK});
}
