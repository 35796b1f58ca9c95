// The N labels of a path NC program: each bears its own number unless another label of the
// program bears it already, so that no jump has two lines to go to.
#pragma once

#include <set>

#include "path/post_data.h"

// Numbers handed out to labels.
class LabelBook {
 public:
  // A number the program must keep, such as a sub-program head called by it.
  void Hold(long long number);
  // The wanted number, or where a label holds it the first number after it by steps that none
  // holds; held from now on.
  long long Take(long long wanted, long long step = 1);

 private:
  std::set<long long> Held;
};

// The labels of a custom-macro loop for call number n, as the settings write them: in the GOTO-IF
// form of depth passes the pass body (n), the loop's top (n / 2) and end (3n / 2); and with a
// custom macro inline, the label after the body (2n). Taken in that order.
struct LoopLabels {
  long long Body = 0;
  long long Top = 0;
  long long End = 0;
  long long Exit = 0;
};
LoopLabels LoopLabelsFor(const PostData& post, long long n);

// Whether the sub-program head the settings write is an N label, which the labels of written-out
// passes must keep clear of.
bool HeadIsNLabel(const PostData& post);
