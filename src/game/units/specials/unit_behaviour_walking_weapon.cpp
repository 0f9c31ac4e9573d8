/*
 * Runs two sequences side by side for units that fight by walking: one moves the unit, the other
 * does its harm. Arrival leads to idle, and entering idle stops all sequences, so the harm ends
 * with the walk. The two kinds differ in what sets off the harm, contact or distance covered, and
 * in where they go when hit while idle.
 */
#include "game/units/specials/unit_behaviour_walking_weapon.h"

#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/units_utilities.h"

namespace varnokast {

void UnitBehaviourWalkingWeapon::EnterToBehaviourMoveToPosition(Vec3 position) {
  refUnit->SetPositionToMove(position);
  Run(CouHarmOnTheWay());
  StartSequence(CouWalk());
}

void UnitBehaviourWalkingWeapon::EnterToBehaviourMoveToPositionAttacking(Vec3 position) {
  // A plain walk already does harm on its way, so an attacking march does not replace it.
  if (previousUnitBehaviour != UnitBehaviours::MoveToPosition && !RepeatsAttackMove())
    EnterToBehaviourMoveToPosition(position);
}

void UnitBehaviourWalkingWeapon::EnterToBehaviourPatrol() {
  if (previousUnitBehaviour == UnitBehaviours::Patrol) return;
  Run(CouHarmOnTheWay());
  StartSequence(CouBehaviourPatrol(false));
}

Sequence UnitBehaviourWalkingWeapon::CouWalk() {
  co_await Until([this] { return HasArrived(); });
  SetBehaviourIdle(Position());
}

void UnitBehaviourSkelbomber::ReactToAttackFrom(Vec3 place) {
  if (ActualUnitBehaviour() == UnitBehaviours::Idle) SetBehaviourMoveToPosition(place);
}

bool UnitBehaviourSkelbomber::TouchesEnemy() {
  const float reach = refUnit->SoUnitBattle().unitRadius + 0.5f;
  // The search is forced, since contact has to be noticed even when the list still holds many ids.
  if (!RefreshListUnitBattleIdEnemyInAttackRange(true, reach).empty()) return true;
  Ids buildings;
  UnitsUtilities::GetListBuildingBattleIdInAttackRange(buildings, *refUnit, layerMaskBuildingsEnemy, reach);
  return !buildings.empty();
}

Sequence UnitBehaviourSkelbomber::CouExplodeWhenEnemyInRadius() {
  co_await Until([this] { return TouchesEnemy(); });
  // The lock and the immunity come before the wind-up, so that neither a new order nor a hit
  // breaks it off. The damage is sent before the unit takes its own life.
  actualTimeToRestrictAnyBehaviourChange = 100;
  refUnit->RefHealthPointsComponent().ImmuneToDamage = true;
  RpcExecuteMainAttackAnimation(kNobodysSeat);
  co_await Seconds(RefUnitStats().AttackingAnimationTime());
  RpcCreateDamageMakerOfMainAttack(XZ(Position()));
  refUnit->ForceRemoveHealthPoints(9999);
}

void UnitBehaviourWreckingBones::OnNetworkStart() {
  UnitBehaviourWalkingWeapon::OnNetworkStart();
  previousPosition = Position();
  // Starting with a full count makes the first strike due at the first movement: with a distance
  // of 3, a step of 0.01 gives 3.01.
  distanceWalkedToAttack = RefUnitStats().AttackReloadTime();
}

void UnitBehaviourWreckingBones::ReactToAttackFrom(Vec3 place) {
  // Mirrors the attacker's place: a unit at x = 5 hit from x = 3 walks to x = 7.
  if (ActualUnitBehaviour() == UnitBehaviours::Idle) SetBehaviourMoveToPosition(2.0f * Position() - place);
}

Sequence UnitBehaviourWreckingBones::CouExecuteDamageAround() {
  for (;; co_await NextFrame()) {
    distanceWalkedToAttack += Distance(Position(), std::exchange(previousPosition, Position()));
    if (distanceWalkedToAttack <= RefUnitStats().AttackReloadTime()) continue;
    distanceWalkedToAttack = 0;
    RpcExecuteMainAttackAnimation(kNobodysSeat);
    co_await Seconds(RefUnitStats().AttackingAnimationTime());
    // The hit falls where the wind-up began, not where the unit has walked since; that stretch
    // counts towards the next strike. Without an enemy in range only the animation plays.
    if (!RefreshListUnitBattleIdEnemyInAttackRange().empty()) RpcCreateDamageMakerOfMainAttack(XZ(previousPosition));
  }
}

}  // namespace varnokast
