#pragma once

#include "game/units/soldiers/unit_behaviour_battle.h"

namespace varnokast {

class ParticleEmitter;

/// A soldier that strikes along a line, or all around when it is crowded. While it strikes nothing moves or stops it.
class UnitBehaviourBattleMiniBossSkeleton : public UnitBehaviourBattle {
 public:
  // In seconds.
  float mainAttackTime = 1;
  float timeToRestrictAnyBehaviourChangeInMainAttack = 2;
  float reloadTimeOfMainAttack = 0;
  float secondaryAttackTime = 1;
  float timeToRestrictAnyBehaviourChangeInSecondaryAttack = 2;
  float reloadTimeOfSecondaryAttack = 0;

  float radiusOfSecondaryAttack = 2;  ///< metres
  Ref<ParticleEmitter> particlesImpactOfMainAttack;

  ObserversCall<Vec2> RpcCreateDamageMakerOfSecondaryAttack{
      this, &UnitBehaviourBattleMiniBossSkeleton::CreateDamageMakerOfSecondaryAttack, {.runLocally = true}};

 private:
  void OnUnitBehaviourChanged() override;
  Sequence CouStrikeUnit() override;
  void CreateDamageMakerOfMainAttack(Vec2 point) override;
  void CreateDamageMakerOfSecondaryAttack(Vec2 point);
  Sequence CouDelayToCreateImpact(Vec3 aim);

  AUTHORED(UnitBehaviourBattleMiniBossSkeleton, UnitBehaviourBattle,
           (mainAttackTime, timeToRestrictAnyBehaviourChangeInMainAttack, reloadTimeOfMainAttack, secondaryAttackTime,
            timeToRestrictAnyBehaviourChangeInSecondaryAttack, reloadTimeOfSecondaryAttack, radiusOfSecondaryAttack,
            particlesImpactOfMainAttack))
};

}  // namespace varnokast
