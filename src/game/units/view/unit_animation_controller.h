#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace varnokast {

class Animator;
enum class NatureResourceType : uint8_t;

/// Turns what a unit does into the parameters of its animator.
class UnitAnimationController : public Component {
 public:
  Ref<Animator> refAnimator;
  // The seconds of each clip that come before its hit.
  float animationAttack1Speed = 1;
  float animationAttack2Speed = 1;

  /// Once a frame: 0 standing, 1 at a full walk.
  void FollowWalkSpeed(float target);
  /// For a walk over many: asks the memory for what following the walk reads, in three steps a little apart, each
  /// reading only what the step before asked for.
  void PrefetchWalk(int step) const;
  /// The hit falls after that many seconds.
  void PlayAnimationMainAttack(float seconds) const { PlayTimed("Attack1", animationAttack1Speed / seconds); }
  void PlayAnimationSecondaryAttack(float seconds) const { PlayTimed("Attack2", animationAttack2Speed / seconds); }
  void PlayAnimationDamage() const;
  /// Its object is destroyed once it has lain for a while.
  void PlayAnimationDeath() { StartSequence(CouDie()); }
  void PauseAnimationToFinalVisualizationAfterBattleEnds() const;

 protected:
  void PlayTimed(const std::string& trigger, float speed) const;
  virtual void Fall() const;

 private:
  void OnCreate() override;
  Sequence CouDie();

  float actualWalkSpeed = 0;
  float actualWalkSpeedVelocity = 0;  ///< of the smoothing, per second
  /// The animator's parameter, found on the first walk.
  std::optional<size_t> walkSpeed;

  AUTHORED(UnitAnimationController, Component, (refAnimator, animationAttack1Speed, animationAttack2Speed))
};

class UnitVillagerAnimationController : public UnitAnimationController {
 public:
  float speedAnimationGrabGold = 1;
  float speedAnimationGrabWood = 1;
  float speedAnimationGrabFood = 1;

  void PlayAnimationGrabResource(NatureResourceType kind, float secondsPerSwing) const;
  void SetGrabbingResourceState(bool grabbing) const;

 private:
  void Fall() const override;

  AUTHORED(UnitVillagerAnimationController, UnitAnimationController,
           (speedAnimationGrabGold, speedAnimationGrabWood, speedAnimationGrabFood))
};

}  // namespace varnokast
