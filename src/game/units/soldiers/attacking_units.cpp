/*
 * Drives a unit's fight against other units: choose a target, approach it, strike, and start over
 * until there is nobody to choose. The steps share the target field by reference and test it after
 * waiting, because the enemy can be gone by then. In Defend the unit does not approach and looks
 * only within attack range, while in other stances it looks within vision range and pursues.
 */
#include "game/units/entity/unit.h"
#include "game/units/registry/units_utilities.h"
#include "game/units/soldiers/unit_behaviour_battle.h"

namespace varnokast {

void UnitBehaviourBattle::EnterToBehaviourAttackUnits(Vec3) {
  if (IgnoresAttackRequest()) return;
  attackFromPlayerSelection = false;
  refActualBuildingEnemyTarget = nullptr;
  // If none of the selected units is left this gives null, and the sequence then chooses a target
  // by itself.
  refActualUnitEnemyTarget = UnitsUtilities::GetUnitNearerToPositionFromCollection(
      Position(), refUnit->SoUnitBattle().visionRange, hashSetUnitBattleIDEnemySelected);
  Run(CouBehaviourAttackUnits());
}

Ref<Unit> UnitBehaviourBattle::ChooseTarget() {
  if (Stance() == UnitAttackState::Defend)
    return UnitsUtilities::GetRandomUnitFromList(RefreshListUnitBattleIdEnemyInAttackRange());
  return UnitsUtilities::GetUnitNearerToPositionFromCollection(Position(), refUnit->SoUnitBattle().visionRange,
                                                               RefreshListUnitBattleIdEnemyInVisionRange());
}

Sequence UnitBehaviourBattle::CouBehaviourAttackUnits() {
  Ref<Unit>& target = refActualUnitEnemyTarget;
  while (true) {
    if (!target) target = ChooseTarget();
    if (!target)
      co_return UnitHavePatrolPoints() ? SetBehaviourPatrol() : SetBehaviourDefend(refUnit->PositionDestination());

    if (Stance() == UnitAttackState::Defend) {
      // Chosen anew on each cycle, so an enemy that has walked out of attack range is let go
      // instead of pursued.
      target = UnitsUtilities::GetUnitNearerToPositionFromCollection(Position(), refUnit->SoUnitBattle().attackRange,
                                                                     RefreshListUnitBattleIdEnemyInAttackRange());
    } else {
      co_await CouMoveTowardsUnitEnemyUntilReachAttackRange();
    }
    if (target) co_await CouStrikeUnit();
    // A blow is followed by the next choice at once; only a cycle whose target is gone waits a frame.
    if (!target) co_await NextFrame();
  }
}

Sequence UnitBehaviourBattle::CouMoveTowardsUnitEnemyUntilReachAttackRange() {
  Ref<Unit>& target = refActualUnitEnemyTarget;
  BlockWatch watch(Position(), RefUnitStats().Speed());
  while (target && !ThisUnitIsInAttackRangeRelativeToPosition(target->Position())) {
    const Vec3 away = Position() - target->Position();
    const bool tooNear = Length(away) < RefUnitStats().MinAttackRange();
    // A unit inside its minimum range steps back towards a point 1 metre behind it. The order is
    // renewed each frame, so it follows both its own movement and the target's.
    refUnit->SetPositionToMove(tooNear ? Position() + Normalized(away) : target->Position());

    // A melee unit that is stuck turns on a random enemy already within its reach. Since target is
    // the shared field, the strike that follows goes to that enemy.
    if (!refUnit->UnitAttackFromDistance() && watch.IsBlockedAt(Position())) {
      if (const Ref<Unit> blocker =
              UnitsUtilities::GetRandomUnitFromList(RefreshListUnitBattleIdEnemyInAttackRange())) {
        target = blocker;
        break;
      }
    }
    co_await NextFrame();
  }
  // If the target is gone the movement is not stopped here, and the next cycle either finds
  // another target or leaves this behaviour.
  if (target) refUnit->StopMovement();
}

Sequence UnitBehaviourBattle::CouStrikeUnit() {
  const Ref<Unit>& target = refActualUnitEnemyTarget;
  co_await UntilReloaded();
  if (target) co_await WindUp(target->PlayerIdCount());
  // The position is read after the wind-up, so the blow goes to where the enemy is by then.
  if (target) Release(target->Position());
}

}  // namespace varnokast
