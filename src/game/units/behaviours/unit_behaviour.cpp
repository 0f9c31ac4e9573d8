/*
 * Moves a unit from one behaviour to the next through a single gate. A setter stores its
 * arguments, and SetActualUnitBehaviour then either refuses silently or swaps the state and calls
 * the matching EnterTo handler. The handlers run inside that call, so whatever they read has to be
 * stored before it. A refused run to death is remembered, and AdvanceRestriction tries it again.
 * The two change callbacks pass the new behaviour and stance on to client listeners as events.
 */
#include "game/units/behaviours/unit_behaviour.h"

#include "game/core/extensions.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"

namespace varnokast {

void UnitBehaviour::OnNetworkStart() {
  if (!IsServer()) return;
  const LayerMaskWrapper& masks =
      LayerMaskSetupForCollisions::Instance->GetLayerMaskWrapper(PlayerTeamId(), PlayerIdCount());
  const bool sparesNobody = refUnit->SoUnitBattle().applyDamageToAlly;
  layerMaskUnitsEnemy = masks.layerMaskUnitsEnemy;
  layerMaskUnitsAlly = masks.layerMaskUnitsAlly;
  layerMaskBuildingsEnemy = masks.layerMaskBuildingsEnemy;
  // Both damage masks follow applyDamageToAlly, while the enemy and ally masks above are the same
  // either way.
  layerMaskUnitsToApplyDamage =
      sparesNobody ? masks.layerMaskUnitsToApplyDamageAlly : masks.layerMaskUnitsToApplyDamage;
  layerMaskBuildingsToApplyDamage =
      sparesNobody ? masks.layerMaskBuildingsToApplyDamageAlly : masks.layerMaskBuildingsToApplyDamage;
}

LayerMask UnitBehaviour::LayerMaskBuildingsOwn() const {
  return LayerMaskSetupForCollisions::BuildingLayerOf(PlayerIdCount());
}

const UnitStats& UnitBehaviour::RefUnitStats() const { return refUnit->RefUnitStats(); }

// Forcing lifts only the hold of Creating and RunToDeath. With 0.5 seconds left on the lock, or
// with the component disabled, a forced change is refused too.
bool UnitBehaviour::ChangeOfBehaviourCantBeExecuted() const {
  const bool held = HasAny(ActualUnitBehaviour(), UnitBehaviours::Creating | UnitBehaviours::RunToDeath);
  return (held && !forceToSetBehaviour) || actualTimeToRestrictAnyBehaviourChange > 0 || !IsEnabled();
}

void UnitBehaviour::SetActualUnitBehaviour(UnitBehaviours next) {
  if (ChangeOfBehaviourCantBeExecuted()) return;
  // A flight that a lock refused takes the place of whatever ends that lock.
  if (std::exchange(runsToDeathAfterLock, false)) next = UnitBehaviours::RunToDeath;
  // The hook runs before the swap, so ActualUnitBehaviour still gives the behaviour that is being
  // left.
  OnUnitBehaviourChanged();
  previousUnitBehaviour = ActualUnitBehaviour();
  // Settled before Enter, so that RepeatsAttackMove already answers for this change when a handler
  // asks.
  leftSpawnMarch = std::exchange(marchesFromSpawn, false);
  forceToSetBehaviour = false;
  lookToPositionWhenExecuteActualBehaviour = {};
  actualUnitBehaviour.Set(next);
  Enter(next);
}

void UnitBehaviour::Enter(UnitBehaviours behaviour) {
  const Vec3 position = positionOnWorldToStartBehaviour;
  switch (behaviour) {
    case UnitBehaviours::Idle:
      return EnterToBehaviourIdle(position);
    case UnitBehaviours::Defend:
      return EnterToBehaviourDefend(position);
    case UnitBehaviours::AttackUnits:
      return EnterToBehaviourAttackUnits(position);
    case UnitBehaviours::AttackBuildings:
      return EnterToBehaviourAttackBuildings(position);
    case UnitBehaviours::MoveToPosition:
      return EnterToBehaviourMoveToPosition(position);
    case UnitBehaviours::Work:
      return EnterToBehaviourWork(position);
    case UnitBehaviours::Build:
      return EnterToBehaviourBuild(position);
    case UnitBehaviours::MoveToPositionAttacking:
      return EnterToBehaviourMoveToPositionAttacking(position);
    case UnitBehaviours::SpecialAttack:
      return EnterToBehaviourSpecialAttack(position);
    case UnitBehaviours::Patrol:
      return EnterToBehaviourPatrol();
    case UnitBehaviours::RunToDeath:
      return EnterToBehaviourRunToDeath();
    case UnitBehaviours::Creating:
      return;
  }
}

// The handler gets the position that the last Request stored, even if that request was refused.
void UnitBehaviour::ForceSetBehaviour(UnitBehaviours next) {
  forceToSetBehaviour = true;
  SetActualUnitBehaviour(next);
}

void UnitBehaviour::Request(UnitBehaviours next, Vec3 position) {
  positionOnWorldToStartBehaviour = position;
  SetActualUnitBehaviour(next);
}

void UnitBehaviour::SetBehaviourMoveToPosition(Vec3 position) {
  CleanPatrolPoints();
  Request(UnitBehaviours::MoveToPosition, position);
}

void UnitBehaviour::SetBehaviourMoveToPositionAttacking(Vec3 position) {
  CleanPatrolPoints();
  Request(UnitBehaviours::MoveToPositionAttacking, position);
}

void UnitBehaviour::SetBehaviourMoveToPositionAttackingFromSpawn(Vec3 position) {
  SetBehaviourMoveToPositionAttacking(position);
  // Marked after the call, because a change that goes through clears the mark. The test keeps it
  // off when the unit ended up in something else, such as a pending run to death.
  marchesFromSpawn = ActualUnitBehaviour() == UnitBehaviours::MoveToPositionAttacking;
}

// Meaningful while an attack-move is being entered. After a spawn walk the first attack-move gives
// false and starts afresh; a second one straight after it gives true.
bool UnitBehaviour::RepeatsAttackMove() const {
  return previousUnitBehaviour == UnitBehaviours::MoveToPositionAttacking && !leftSpawnMarch;
}

void UnitBehaviour::SetBehaviourSpecialAttack(Vec3 position) {
  CleanPatrolPoints();
  Request(UnitBehaviours::SpecialAttack, position);
}

void UnitBehaviour::SetBehaviourAttackUnits(Vec3 position, bool fromPlayerSelection, std::vector<uint16_t> ids) {
  hashSetUnitBattleIDEnemySelected = {ids.begin(), ids.end()};
  RequestAttack(UnitBehaviours::AttackUnits, position, fromPlayerSelection);
}

void UnitBehaviour::SetBehaviourAttackBuildings(Vec3 position, bool fromPlayerSelection, std::vector<uint16_t> ids) {
  hashSetBuildingIDEnemySelected = {ids.begin(), ids.end()};
  RequestAttack(UnitBehaviours::AttackBuildings, position, fromPlayerSelection);
}

// An attack that the player did not pick keeps the patrol points and the stance, so the route is
// still there for SetBehaviourPatrol.
void UnitBehaviour::RequestAttack(UnitBehaviours next, Vec3 position, bool fromPlayerSelection) {
  attackFromPlayerSelection = fromPlayerSelection;
  Request(next, position);
  if (!fromPlayerSelection) return;
  CleanPatrolPoints();
  TakeAttackStance();
}

void UnitBehaviour::SetBehaviourPatrolAddPoint(Vec3 position) {
  constexpr size_t kLongestRoute = 256;
  // A new route begins where the unit stands, so the first chosen point already makes two stops.
  // The index is reset here because CleanPatrolPoints leaves it as it was.
  if (listPatrolPoints.empty()) {
    currentPatrolPoint = 0;
    listPatrolPoints.push_back(Position());
  }
  // The start counts towards the 256, which leaves 255 chosen points. Further ones are dropped,
  // but the patrol is still requested.
  if (listPatrolPoints.size() < kLongestRoute) listPatrolPoints.push_back(position);
  Request(UnitBehaviours::Patrol, position);
}

void UnitBehaviour::SetBehaviourRunToDeath() {
  // Stays set only if the next call is refused. A unit already running to its death sets it to
  // false, or AdvanceRestriction would ask again at each call.
  runsToDeathAfterLock = ActualUnitBehaviour() != UnitBehaviours::RunToDeath;
  SetActualUnitBehaviour(UnitBehaviours::RunToDeath);
}

void UnitBehaviour::AdvanceRestriction() {
  // May fall below 0, which counts as unlocked: 0.05 seconds less a step of 0.03 still refuses,
  // and the next step lets changes through.
  actualTimeToRestrictAnyBehaviourChange -= Time::Delta();
  if (runsToDeathAfterLock) SetActualUnitBehaviour(UnitBehaviours::RunToDeath);
}

void UnitBehaviour::TakeDefendStance() {
  using enum UnitBehaviours;
  unitAttackState.Set(UnitAttackState::Defend);
  // Units that are fighting, working, building or patrolling carry on and only take the new
  // stance.
  if (HasAny(ActualUnitBehaviour(), Idle | MoveToPosition | MoveToPositionAttacking)) SetBehaviourDefend(Position());
}

void UnitBehaviour::Run(Sequence behaviour) {
  // Stopping comes first, or the new sequence would be stopped along with the old ones.
  StopAllSequences();
  StartSequence(std::move(behaviour));
}

Sequence UnitBehaviour::CouBehaviourRunToDeath(float distance) {
  // The random wait spreads out the departures of units told to flee together. The position is
  // read after it, so the goal lies around where the unit stands by then.
  co_await Seconds(Rng().Range(0.0f, 1.5f));
  refUnit->SetPositionToMove(ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(Position(), distance));
}

void UnitBehaviour::LookAtForAWhile(Vec3 point, float seconds) {
  lookToPositionWhenExecuteActualBehaviour = point;
  StartSequence(CouResetLookToPositionWhenExecuteActualBehaviour(seconds));
}

Sequence UnitBehaviour::CouResetLookToPositionWhenExecuteActualBehaviour(float seconds) {
  co_await Seconds(seconds);
  lookToPositionWhenExecuteActualBehaviour = {};
}

void UnitBehaviour::OnActualUnitBehaviourChanged(UnitBehaviours, UnitBehaviours next, bool asServer) {
  if (!asServer) onBehaviourChanged.Raise(next);
}

void UnitBehaviour::OnStanceChanged(UnitAttackState, UnitAttackState, bool asServer) {
  if (!asServer) onStanceChanged.Raise();
}

}  // namespace varnokast
