/*
 * Hands out N label numbers without repeats and takes the loop labels a program's settings need.
 */
#include "program_labels.h"

void LabelBook::Hold(long long number) {
  Held.insert(number);
}

long long LabelBook::Take(long long wanted, long long step) {
  // With step 1, taking 10 while 10 and 11 are held gives 12.
  while (Held.count(wanted) != 0) {
    wanted += step;
  }
  Held.insert(wanted);
  return wanted;
}

LoopLabels LoopLabelsFor(const PostData& post, long long n) {
  LoopLabels labels;
  LabelBook book;
  if (post.PatEnable && post.UseMacro && post.loop != 0) {
    labels.Body = book.Take(n);
    labels.Top = book.Take(n / 2);
    labels.End = book.Take(3 * n / 2);
  }
  if (post.UseMacro && !post.Sub) {
    labels.Exit = book.Take(2 * n);
  }
  return labels;
}

bool HeadIsNLabel(const PostData& post) {
  return post.SubNomCode == "N";
}
