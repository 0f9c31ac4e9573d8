/*
 * Swaps the toggle's icon between the hammer and the cross. A new call first stops the sequence
 * that is still running, so two of them never move the icons at once. Only opening swings the
 * hammer and plays the sound.
 */
#include "game/buildings/menu/animation_hammer.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "platform/tween/tween.h"

namespace varnokast {
namespace {

Sequence CouSwapIcons(Ref<SceneObject> shown, Ref<SceneObject> next) {
  const auto punch = [](SceneObject& icon) { return PunchScale(icon, 0.15f, 0.25f, 3, 3); };
  co_await punch(*shown);
  shown->SetActive(false);
  next->SetActive(true);
  co_await punch(*next);
}

}  // namespace

void AnimationHammer::PlayAnimationHammer(bool openBuildingSystem) {
  StopAllSequences();
  StartSequence(openBuildingSystem ? CouAnimationHideHammer() : CouAnimationShowHammer());
  if (openBuildingSystem) CanvasSoundManager::Instance->PlayCanvasSound(soSoundContainer);
}

Sequence AnimationHammer::CouAnimationHideHammer() {
  // Time is added before the curve is read, so the last step can read it a little past 1. A
  // duration of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < timeAnimationHammer;) {
    elapsed += Time::Delta();
    rectTransformHammer->SetLocalRotation(Euler({0, 0, acHammer.Evaluate(elapsed / timeAnimationHammer)}));
    co_await NextFrame();
  }
  co_await CouSwapIcons(rectTransformHammer, goCloseSystemBuilding);
}

Sequence AnimationHammer::CouAnimationShowHammer() {
  // A swing that was stopped halfway leaves the hammer tilted.
  rectTransformHammer->SetLocalRotation({});
  co_await CouSwapIcons(goCloseSystemBuilding, rectTransformHammer);
}

}  // namespace varnokast
