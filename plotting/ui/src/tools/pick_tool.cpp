/*
 * Runs a PickToolSpec through the PathTool calls: RuleAt makes the pick rule, Build passes the
 * picks with the context's value, tolerance and held line to the spec's Build, Click adds what it
 * returns, and Preview highlights the same picks and draws it. The spec is held by reference, so
 * it must outlive the tool.
 */
#include "tools/pick_tool.h"

PickTool::PickTool(ToolContext& context, const PickToolSpec& spec) : Context(context), Spec(spec) {}

PickRule PickTool::RuleAt(const LPoint& cursor, const LPoint* base) const {
  PickRule rule;
  rule.Kinds = Spec.Kinds;
  rule.Cursor = cursor;
  rule.EndedOnly = Spec.EndedOnly;
  if (Spec.Base == BaseUse::Filters) {
    rule.Unbounded = Context.Unbounded();
    rule.Through = base;
  }
  return rule;
}

ToolShapes PickTool::Build(const EntityPicks& picks, const LPoint& cursor, const LPoint* base) {
  return Spec.Build(
      {picks, cursor, base, Context.Value(), Context.Tolerance(), Context.State().HeldLine});
}

void PickTool::Click(const LPoint& point) {
  const LPoint* base = Context.Bound() ? Context.BasePoint() : nullptr;
  // Any base use without a base point ends the click with nothing added.
  if (!Context.Bound() || (Spec.Base != BaseUse::None && base == nullptr)) {
    return;
  }
  const EntityPicks picks = Context.ClickPicks(RuleAt(point, base));
  if (Spec.NeedsLine && picks.LineCount == 0) {
    return;
  }
  AddShapes(Context, Build(picks, point, base));
  Context.EndClick(Spec.Release);
}

void PickTool::Preview(const LPoint& cursor) {
  const LPoint* base = Context.BasePoint();
  // With no base point no line can pass the filter, so the last preview is only erased.
  if (Spec.Base == BaseUse::Filters && base == nullptr) {
    Context.StartPreview();
    return;
  }
  const EntityPicks picks = Context.PreviewPicks(RuleAt(cursor, base), false);
  if (Spec.ShowsAxis) {
    Context.DrawLine(Context.State().HeldLine);
    Context.State().PreviewShown = true;
  }
  if (Spec.PreviewBuilds && (Spec.Base == BaseUse::None || base != nullptr)) {
    DrawShapes(Context, Build(picks, cursor, base));
  }
}
