/*
 * Runs a tower's two working states on the server, searching for enemies and then firing at them,
 * and shows each attack on the clients. Start-up copies the layer masks and enters the defend
 * state, whose sequence scans until somebody is in range and hands the ids it found to the attack
 * state. From then on one loop picks a target, announces the swing, waits, shoots and reloads. The
 * range list and the current target are shared by these steps, and the removal callbacks prune
 * both so that the loop does not go on with a unit that is gone.
 */
#include "game/buildings/defence/building_behaviour_attack.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_ui/local_battle.h"
#include "game/buildings/entity/building.h"
#include "game/units/damage/dealer_all_damager_maker.h"
#include "game/units/entity/unit.h"
#include "game/units/projectiles/proyectile_execution_effects.h"
#include "game/units/projectiles/proyectiles_draw.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "game/units/registry/units_utilities.h"
#include "game/world/fog_of_war/unit_fog_war.h"

namespace varnokast {

void BuildingBehaviourAttack::OnServerStart() {
  BuildingBehaviour::OnServerStart();
  const LayerMaskWrapper& masks =
      LayerMaskSetupForCollisions::Instance->GetLayerMaskWrapper(PlayerTeamId(), PlayerIdCount());
  layerMaskUnitsEnemy = masks.layerMaskUnitsEnemy;
  layerMaskUnitsToApplyDamage = masks.layerMaskUnitsToApplyDamage;
  layerMaskBuildingsToApplyDamage = masks.layerMaskBuildingsToApplyDamage;
  // Comes last because the defend sequence scans with layerMaskUnitsEnemy, which has to be filled
  // in by then.
  SetBehaviourDefend();
}

void BuildingBehaviourAttack::EnterToBehaviourIdle() {
  StopAllSequences();
  StartSequence(CouBehaviourIdle());
}

void BuildingBehaviourAttack::EnterToBehaviourDefend() {
  hashSetUnitBattleIdEnemySelected.clear();
  hashSetBuildingIdEnemySelected.clear();
  // An empty list makes the next RefreshEnemiesInRange run a new sphere query instead of only
  // thinning out old ids.
  listUnitBattleIdEnemyInAttackRange.clear();
  StopAllSequences();
  StartSequence(CouBehaviourDefend());
}

void BuildingBehaviourAttack::EnterToBehaviourAttackUnits() {
  StopAllSequences();
  // Takes the lowest id of the ordered set. With an empty set the target stays null, and
  // ReviewTarget draws a random one from the range list.
  refActualUnitEnemyTarget =
      hashSetUnitBattleIdEnemySelected.empty() ? nullptr : FindUnit(*hashSetUnitBattleIdEnemySelected.begin());
  StartSequence(CouBehaviourAttackUnits());
}

void BuildingBehaviourAttack::EnterToBehaviourAttackBuildings() {
  StopAllSequences();
  StartSequence(CouBehaviourAttackBuildings());
}

void BuildingBehaviourAttack::OnRemoveBuildingIdFromServer(uint16_t id) { hashSetBuildingIdEnemySelected.erase(id); }

void BuildingBehaviourAttack::OnRemoveUnitBattleIdFromServer(uint16_t id) {
  hashSetUnitBattleIdEnemySelected.erase(id);
  listUnitBattleIdEnemyInAttackRange.erase(id);
  // ReviewTarget and the check before Shoot both read null as "no target", so a removed unit has
  // to be let go here as well as in the sets.
  if (refActualUnitEnemyTarget && refActualUnitEnemyTarget->UnitBattleId() == id) refActualUnitEnemyTarget = nullptr;
}

Sequence BuildingBehaviourAttack::CouBehaviourDefend() {
  for (RefreshEnemiesInRange(); listUnitBattleIdEnemyInAttackRange.empty(); RefreshEnemiesInRange()) {
    // The first scan runs without delay. The random pause after a failed one keeps towers that
    // started together from scanning in step for long.
    co_await Seconds(Rng().Range(0.35f, 0.65f));
  }
  SetBehaviourAttackUnits(listUnitBattleIdEnemyInAttackRange);
}

Sequence BuildingBehaviourAttack::CouBehaviourAttackUnits() {
  // Defending does not wait for construction, so an unfinished tower can already hold targets.
  // This wait is what keeps it from firing.
  co_await Until([this] { return refBuilding->ConstructionBuildingFinished(); });
  while (true) {
    // A target that walked out of range costs one frame: ReviewTarget clears it, and the call in
    // the next frame draws another. The loop idles here while nobody is in range and does not
    // itself go back to defending.
    for (ReviewTarget(); !refActualUnitEnemyTarget; ReviewTarget()) co_await NextFrame();
    RpcAttackAnimation(refActualUnitEnemyTarget->PlayerIdCount());
    co_await Seconds(Figures().attackingAnimationTime);
    // The target can be removed during the animation, so it is tested again. The shot is then
    // dropped, but the reload is still waited out. With an animation of 0.5 s and a reload of 1.5
    // s, attacks begin about 2 s apart either way.
    if (refActualUnitEnemyTarget) Shoot();
    co_await Seconds(Figures().attackReloadTime);
  }
}

const SOUnitBattle& BuildingBehaviourAttack::Figures() const { return *refBuilding->SoUnitBattleInsideBuilding(); }

void BuildingBehaviourAttack::RefreshEnemiesInRange() {
  // Newcomers are noticed only once all who were known have died or left.
  if (listUnitBattleIdEnemyInAttackRange.empty()) {
    // With 4 and 9 in the list, a unit 12 that walks in is not seen until both are gone. The call
    // that removes the last of them does not scan; the one after it does.
    UnitsUtilities::GetListUnitBattleIdCollisionWithSphere(listUnitBattleIdEnemyInAttackRange, Position(),
                                                           Figures().attackRange, layerMaskUnitsEnemy);
  } else {
    UnitsUtilities::CleanAllUnitsBattleIdByDistanceFar(listUnitBattleIdEnemyInAttackRange, Position(),
                                                       Figures().attackRange);
  }
}

void BuildingBehaviourAttack::ReviewTarget() {
  if (!refActualUnitEnemyTarget) {
    RefreshEnemiesInRange();
    refActualUnitEnemyTarget = UnitsUtilities::GetRandomUnitFromList(listUnitBattleIdEnemyInAttackRange);
  } else if (DistanceXZ(refActualUnitEnemyTarget->Position(), Position()) > Figures().attackRange) {
    refActualUnitEnemyTarget = nullptr;
  }
}

void BuildingBehaviourAttack::Shoot() {
  // The aim point is fixed at this moment, and damage and drawing both use it, so a unit that
  // keeps walking does not bend the flight. Needs a target that is not null.
  const Vec3 aim = refActualUnitEnemyTarget->Position();
  const float flightTime = Figures().projectileAnimationTime;
  syncTimerDamagerMakerExecute.Start(flightTime);
  DealerAllDamagerMaker::Instance->AddDamagerMaker(*refBuilding, refActualUnitEnemyTarget, refActualBuildingEnemyTarget,
                                                   aim, layerMaskUnitsToApplyDamage, layerMaskBuildingsToApplyDamage,
                                                   flightTime);
  RpcCreateProyectile(aim.x, aim.z, flightTime);
}

void BuildingBehaviourAttack::ShowAttack(int targetPlayerIdCount) {
  eventOnWeaponAttack.Raise();
  const PlayerObjects* local = DictionaryConnectionPlayers::Instance->LocalPlayerObjects();
  // The event above is raised on each client that gets the call, this one only where the local
  // player owns the target.
  if (local && local->PlayerIdCount == targetPlayerIdCount) OnVisibleInFogWar.Raise();
}

void BuildingBehaviourAttack::ShowProjectile(float x, float z, float flightTime) {
  if (!Figures().sOProjectileEffect || !refUnitFogWar->IsFullVisible()) return;
  // Only x and z travel over the network. The start height comes from the tower's own setting, and
  // the projectile comes down at height 0.
  const Vec3 start = Position() + Vec3(0, refBuildingHeightForProjectileAttack, 0);
  ProyectilesDraw::Instance->AddProyectile(*Figures().sOProjectileEffect, start, {x, 0, z}, flightTime);
  ProyectileExecutionEffects::Instance->AddProyectileEffects(Figures().sOProjectileEffect, start, {x, 0, z},
                                                             flightTime);
}

}  // namespace varnokast
