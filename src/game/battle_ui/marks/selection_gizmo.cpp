/*
 * Plays a ring that grows, wobbles and shrinks away by scaling its scene object, while the update
 * draws the ring at whatever scale the object has.
 */
#include "game/battle_ui/marks/selection_gizmo.h"

#include "platform/tween/tween.h"

namespace varnokast {

void SelectionGizmo::Show(Color color, Vec3 position) {
  refDisc.color = color;
  GetObject().SetPosition(position);
  // A second order restarts the animation; two at once would both set the scale.
  StopAllSequences();
  StartSequence(CouAnimation());
}

Sequence SelectionGizmo::CouAnimation() {
  constexpr float kGrowSeconds = 0.15f;
  GetObject().SetLocalScale(Vec3(0));
  co_await ScaleTo(GetObject(), Vec3(1), kGrowSeconds);
  co_await PunchScale(GetObject(), 0.25f, 0.7f, 10);
  co_await ScaleTo(GetObject(), Vec3(0), kGrowSeconds);
}

void SelectionGizmo::OnUpdate() {
  constexpr float kHeight = 0.1f;
  if (refDisc.dashes) refDisc.dashes->offset = Repeat(refDisc.dashes->offset + Time::Delta(), 1);
  // Scale is zero once the animation has ended.
  if (IsZero(GetObject().LocalScale())) return;
  refDisc.placement = Compose(Position() + kUp * kHeight, {}, GetObject().LocalScale());
  refDisc.Ring({}, radius);
}

}  // namespace varnokast
