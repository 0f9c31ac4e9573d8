/*
 * Drives the animator of a unit's model from what the unit does. The walk speed is smoothed each
 * frame and written as a number, while attacks, hits and deaths fire triggers, and a villager adds
 * its work and a fall of its own. Attack and work clips share one speed parameter, so the latest
 * call sets the pace for them all.
 */
#include "game/units/view/unit_animation_controller.h"

#include "game/world/nature/nature_resource_type.h"
#include "platform/animation/animator.h"
#include "platform/base/prefetch.h"

namespace varnokast {

void UnitAnimationController::OnCreate() {
  // A hit taken while it was busy must not make it flinch afterwards.
  refAnimator->onStateExit.Add({this, [this](const std::string&) { refAnimator->ResetTrigger("Damage"); }});
}

void UnitAnimationController::FollowWalkSpeed(float target) {
  constexpr float kSmoothingTime = 0.1f;  // seconds
  const float delta = Time::Delta();
  if (target <= 0 || delta <= 0) {
    // It stops at once, and starts again from rest.
    if (target <= 0) actualWalkSpeed = actualWalkSpeedVelocity = 0;
  } else {
    // A critically damped spring, so that the walk neither lags far behind nor overshoots.
    const float omega = 2 / kSmoothingTime;
    // From rest towards 1 with a frame of 0.05 s: x is 1, decay about 0.37 and pull -1, so the
    // speed becomes about 0.26 and its velocity about 7.4.
    const float x = omega * delta;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float gap = actualWalkSpeed - target;
    const float pull = (actualWalkSpeedVelocity + omega * gap) * delta;
    actualWalkSpeedVelocity = (actualWalkSpeedVelocity - omega * pull) * decay;
    const float next = target + (gap + pull) * decay;
    // True when the step went beyond the target. Rising from 0.9 to 1, a next of 1.02 lands on 1
    // and drops the velocity.
    const bool passed = (target > actualWalkSpeed) == (next > target);
    actualWalkSpeed = passed ? target : next;
    if (passed) actualWalkSpeedVelocity = 0;
  }
  Animator& animator = *refAnimator;
  // Looked up by name once and then kept, so the animator must keep its parameters.
  if (!walkSpeed) walkSpeed = animator.ParameterNamed("WalkSpeed");
  animator.SetFloat(*walkSpeed, actualWalkSpeed);
}

void UnitAnimationController::PrefetchWalk(int step) const {
  if (step == 0) {
    PrefetchWhole(*this);
  } else if (step == 1) {
    __builtin_prefetch(refAnimator.Identity());
  } else if (const Animator* animator = refAnimator.Get()) {
    animator->PrefetchSetting();
  }
}

// A clip that hits after 0.6 s, asked to hit after 0.3 s, runs at speed 2. The speed goes first,
// so the clip starts with it.
void UnitAnimationController::PlayTimed(const std::string& trigger, float speed) const {
  refAnimator->SetFloat("SpeedAttack", speed);
  refAnimator->SetTrigger(trigger);
}

void UnitAnimationController::PlayAnimationDamage() const { refAnimator->SetTrigger("Damage"); }

void UnitAnimationController::PauseAnimationToFinalVisualizationAfterBattleEnds() const { refAnimator->speed = 0; }

void UnitAnimationController::Fall() const { refAnimator->SetTrigger(Rng().Value() > 0.5f ? "Death1" : "Death2"); }

Sequence UnitAnimationController::CouDie() {
  // An attack or flinch still waiting would otherwise play over the fall.
  for (const char* trigger : {"Attack1", "Attack2", "Damage"}) refAnimator->ResetTrigger(trigger);
  Fall();
  co_await Seconds(3);
  Destroy(GetObject());
}

// The swing time is a divisor, so it must be above zero.
void UnitVillagerAnimationController::PlayAnimationGrabResource(NatureResourceType kind, float secondsPerSwing) const {
  if (GetIfNatureResourceTypeIsFood(kind)) PlayTimed("TakeFood", speedAnimationGrabFood / secondsPerSwing);
  if (GetIfNatureResourceTypeIsWood(kind)) PlayTimed("TakeWood", speedAnimationGrabWood / secondsPerSwing);
  if (GetIfNatureResourceTypeIsGold(kind)) PlayTimed("TakeGold", speedAnimationGrabGold / secondsPerSwing);
}

void UnitVillagerAnimationController::SetGrabbingResourceState(bool grabbing) const {
  refAnimator->SetBool("GrabbingResource", grabbing);
}

void UnitVillagerAnimationController::Fall() const { refAnimator->SetBool("Death", true); }

}  // namespace varnokast
