/*
 * Builds the Japanese message for a partly read drawing. It gives the counts of left-out elements
 * and viewport views, joined by "と" and put in brackets, then where the file broke off: inside a
 * named section or outside any.
 */
#include "import/load_notes.h"

std::string PartialLoadText(const DrawingLoadNotes& notes) {
  std::string leftOut;
  if (notes.ElementsLeftOut > 0) {
    leftOut = "要素" + std::to_string(notes.ElementsLeftOut) + "個";
  }
  if (notes.ViewsLeftOut > 0) {
    leftOut += (leftOut.empty() ? "" : "と") + std::string("ビューポートのビュー") +
               std::to_string(notes.ViewsLeftOut) + "個";
  }
  std::string text = "図面の一部だけを読み込みました";
  if (!leftOut.empty()) {
    text += "（" + leftOut + "を省きました）";
  }
  if (notes.EndedEarly && notes.EndedIn.empty()) {
    text +=
        "。ファイルがセクションの外で途切れています。途切れた後の内容が欠けている可能性があります";
  } else if (notes.EndedEarly) {
    text += "。ファイルが" + notes.EndedIn +
            "セクションの途中で途切れています。このセクションの残りとその後のセクションが欠けて"
            "いる可能性があります";
  }
  return text;
}
