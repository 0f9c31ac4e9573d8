/*
 * Replaces the soldier's single blow with one of two strikes, chosen by how many enemies stand
 * close. The strike sequence on the server times wind-up, lock and reload from this class's own
 * fields, then sends the release call of the chosen strike. That call queues the damage on the
 * server and shows the strike on clients that see the unit.
 */
#include "game/units/specials/unit_behaviour_battle_mini_boss_skeleton.h"

#include "game/battle_ui/particles/particles_handler.h"
#include "game/units/damage/dealer_all_damager_maker.h"
#include "game/units/entity/unit.h"
#include "game/units/projectiles/proyectile_execution_effects.h"
#include "game/units/registry/units_utilities.h"

namespace varnokast {

// A strike that is cut short never reaches its last line, so pushing is allowed again here.
void UnitBehaviourBattleMiniBossSkeleton::OnUnitBehaviourChanged() { refUnit->UnitCanBePushByAnotherUnits(true); }

Sequence UnitBehaviourBattleMiniBossSkeleton::CouStrikeUnit() {
  constexpr int kCrowd = 5;
  const Ref<Unit>& target = refActualUnitEnemyTarget;
  // The aim is taken before any wait, so a target that walks on during the wind-up can leave the
  // spot that is struck. The target must be valid on entry, but may be gone after the wait, hence
  // the check below.
  const Vec2 aim = XZ(target->Position());
  const auto animationEnded = [this] { return actualAttackingAnimationTime <= 0; };
  co_await Until(animationEnded);
  if (!target) co_return;

  refUnit->StopMovement();
  refUnit->UnitCanBePushByAnotherUnits(false);
  // Half the attack range counts as close: with a range of 4, the crowd of five is looked for
  // within 2 metres.
  const bool crowded = UnitsUtilities::GetIfHaveQuantityUnitsAroundPosition(
      Position(), RefUnitStats().AttackRange() / 2.0f, kCrowd, layerMaskUnitsEnemy);
  (crowded ? RpcExecuteSecondaryAttackAnimation : RpcExecuteMainAttackAnimation)(target->PlayerIdCount());
  actualAttackingAnimationTime = crowded ? secondaryAttackTime : mainAttackTime;
  // With the default times the blow falls after 1 s, yet the lock of 2 s outlasts it and the
  // reload of 0, so the sequence ends after about 2 s.
  actualTimeToRestrictAnyBehaviourChange =
      crowded ? timeToRestrictAnyBehaviourChangeInSecondaryAttack : timeToRestrictAnyBehaviourChangeInMainAttack;
  co_await Until(animationEnded);

  actualTimeToDamagerMakerExecute = RefUnitStats().ProjectileAnimationTime();
  (crowded ? RpcCreateDamageMakerOfSecondaryAttack : RpcCreateDamageMakerOfMainAttack)(aim);
  actualAttackReloadTime = crowded ? reloadTimeOfSecondaryAttack : reloadTimeOfMainAttack;
  // The lock too, or the hand-over that follows its last enemy would be refused and leave it with nothing to do.
  co_await Until([this] { return actualAttackReloadTime <= 0 && actualTimeToRestrictAnyBehaviourChange <= 0; });
  refUnit->UnitCanBePushByAnotherUnits(true);
}

void UnitBehaviourBattleMiniBossSkeleton::CreateDamageMakerOfMainAttack(Vec2 point) {
  const Vec3 aim = FromXZ(point);
  if (IsServer()) {
    // Three hits share one delay: with the aim 10 metres off they lie at 3.5, 7.5 and 10 metres.
    for (const float share : {0.35f, 0.75f, 1.0f}) {
      DealerAllDamagerMaker::Instance->AddDamagerMaker(
          *refUnit, refActualUnitEnemyTarget, refActualBuildingEnemyTarget, Lerp(Position(), aim, share),
          layerMaskUnitsToApplyDamage, layerMaskBuildingsToApplyDamage, actualTimeToDamagerMakerExecute);
    }
  }
  if (!IsInLocalSight()) return;
  StartSequence(CouDelayToCreateImpact(aim));
  LookAtForAWhile(aim, mainAttackTime);
  ParticlesHandler::Instance->ForceToCreateParticle(particlesImpactOfMainAttack, aim, Vec3(2));
}

void UnitBehaviourBattleMiniBossSkeleton::CreateDamageMakerOfSecondaryAttack(Vec2 point) {
  const Vec3 aim = FromXZ(point);
  if (IsServer()) {
    // The circle's centre lies a little towards the aim. For a target 4 metres away it is 1.4
    // metres ahead, so a radius of 2 reaches 3.4 metres forward and 0.6 behind.
    DealerAllDamagerMaker::Instance->AddDamagerMakerArea(
        *refUnit, radiusOfSecondaryAttack, true, Lerp(Position(), aim, 0.35f), layerMaskUnitsToApplyDamage,
        layerMaskBuildingsToApplyDamage, actualTimeToDamagerMakerExecute);
  }
  if (IsInLocalSight()) LookAtForAWhile(aim, secondaryAttackTime);
}

Sequence UnitBehaviourBattleMiniBossSkeleton::CouDelayToCreateImpact(Vec3 aim) {
  co_await Seconds(0.25f);
  // The aim was fixed at the release, but the starting point is read after the delay and follows
  // the unit.
  const SOUnitBattle& generation = refUnit->SoUnitBattle();
  if (!generation.sOProjectileEffect) co_return;
  ProyectileExecutionEffects::Instance->AddProyectileEffects(generation.sOProjectileEffect, Position() + kUp, aim,
                                                             generation.projectileAnimationTime);
}

}  // namespace varnokast
