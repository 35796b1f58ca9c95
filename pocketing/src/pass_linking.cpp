// Linking pocket passes.
#include "pocketing/pass_linking.h"

#include <vector>

#include "curve_math.h"
#include "link_router.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "pocketing/gain_r.h"

using namespace pocketing;

bool LinkPocketPasses(TrimLines& result, const MARRY<TrimLines>& passes, double gainR,
                      int roundingIndex, const LPoint& start, const LinkArea& area) {
  result.Lines.Clear();
  result.Failed = 0;
  const LinkRouter router(area, passes);
  bool entered = false;
  LPoint current = start;
  for (int b = passes.Count - 1; b >= 0; --b) {
    const TrimLines& pass = passes.Data[b];
    if (pass.Lines.Count > 0) {
      TRIMLINE link;
      link.Start = current;
      link.End = pass.Lines.Data[0].Start;
      if (!entered) {
        link.G = 0;
        CopyField(link.Label, "Start_To_Pocket");
        result.Lines.Add(link);
        entered = true;
      } else {
        std::vector<TRIMLINE> pieces;
        if (!router.Route(ToXY(current), ToXY(link.End), pieces)) {
          return false;
        }
        for (TRIMLINE& piece : pieces) {
          CopyField(piece.Label, FormatText("pass%dlink", b));
          result.Lines.Add(piece);
        }
      }
      result.Lines.Append(pass.Lines);
      current = pass.Lines.Data[pass.Lines.Count - 1].End;
    }
    if (b == roundingIndex && gainR != 0.0) {
      AddGainR(result, gainR);
    }
  }
  return true;
}
