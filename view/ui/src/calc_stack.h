// The pending entries of the calculator and of the calculating edit field: values[k], then
// the operator ops[k] between values[k] and values[k + 1].
#pragma once

#include <cmath>

enum class FoldResult { Nothing, Folded, NotFinite };

// Entries pending before a push: an additive one and a multiplicative one at most.
inline constexpr int kMaxPending = 2;

// The calculator's message for a result that is not a finite number.
void ShowCalcError();

// Folds the two newest entries while the operator before the newest binds at least as tightly
// as the newest one's, so that tighter operators come first and equal ones run left to right.
// compute(op, newer, older) gives older op newer. Stops at a result that is not finite.
template <typename Op, typename Precedence, typename Compute>
FoldResult FoldPending(double* values, Op* ops, int& count, Precedence precedence,
                       Compute compute) {
  FoldResult result = FoldResult::Nothing;
  while (count >= 2 && precedence(ops[count - 2]) >= precedence(ops[count - 1])) {
    const double folded = compute(ops[count - 2], values[count - 1], values[count - 2]);
    if (!std::isfinite(folded)) {
      return FoldResult::NotFinite;
    }
    values[count - 2] = folded;
    ops[count - 2] = ops[count - 1];
    --count;
    result = FoldResult::Folded;
  }
  return result;
}

// Pushes value with its operator and folds; a result that is not finite puts the entries back
// as they were and shows the calculator's message.
template <typename Op, typename Precedence, typename Compute>
FoldResult PushAndFold(double* values, Op* ops, int& count, double value, Op op,
                       Precedence precedence, Compute compute) {
  double savedValues[kMaxPending + 1];
  Op savedOps[kMaxPending + 1];
  const int savedCount = count;
  for (int i = 0; i <= savedCount; ++i) {
    savedValues[i] = values[i];
    savedOps[i] = ops[i];
  }
  values[count] = value;
  ops[count] = op;
  ++count;
  const FoldResult result = FoldPending(values, ops, count, precedence, compute);
  if (result == FoldResult::NotFinite) {
    for (int i = 0; i <= savedCount; ++i) {
      values[i] = savedValues[i];
      ops[i] = savedOps[i];
    }
    count = savedCount;
    ShowCalcError();
  }
  return result;
}
