/*
 * Runs the standing and marching behaviours of a fighting unit as sequences that look at the world
 * between waits and can hand over to another behaviour. A march that runs its full way ends in a
 * defence on the spot, while attacking marches and watchful patrols break off for enemies in view.
 * Sight checks share the unit's list of seen enemy ids, and walking goes through the unit's
 * destination and its path follower.
 */
#include "game/units/entity/unit.h"
#include "game/units/registry/units_utilities.h"
#include "game/units/soldiers/unit_behaviour_battle.h"
#include "platform/navigation/path_follower.h"

namespace varnokast {

// Expects one call a frame, because the way made since the last call is held against one frame's
// walk. At speed 4 and 60 frames a second a full step is about 0.067, so less than 0.05 counts as
// slow. A single good step clears the time gathered.
bool UnitBehaviourBattle::BlockWatch::IsBlockedAt(Vec3 position) {
  constexpr float kShareOfSpeed = 0.75f;
  constexpr float kPatience = 0.35f;  // seconds
  const float fullStep = speed / static_cast<float>(Time::TargetFrameRate());
  const bool slow = Distance(position, std::exchange(previous, position)) < kShareOfSpeed * fullStep;
  blockedFor = slow ? blockedFor + Time::Delta() : 0;
  return blockedFor > kPatience;
}

bool UnitBehaviourBattle::HasArrived() const {
  const PathFollower& follower = refUnit->RefFollowerEntity();
  return follower.ReachedEndOfPath() || DistanceXZ(Position(), refUnit->PositionDestination()) <= follower.stopDistance;
}

bool UnitBehaviourBattle::AttackWhatItSees() {
  const Ids& seen = RefreshListUnitBattleIdEnemyInVisionRange();
  if (!UnitsUtilities::GetUnitInRangeRadiusFromHashSet(Position(), refUnit->SoUnitBattle().visionRange, seen))
    return false;
  SetBehaviourAttackUnits(Position(), false, seen.Values());
  return true;
}

void UnitBehaviourBattle::EnterToBehaviourIdle(Vec3 position) {
  StopAllSequences();
  refUnit->SetPositionToMove(position);
}

Sequence UnitBehaviourBattle::CouBehaviourDefend() {
  while (true) {
    // A defender stays put and takes on only what it can already hit. In any other stance the unit
    // sets out for the middle of the enemies it sees and calls its allies there too.
    if (Stance() == UnitAttackState::Defend) {
      if (const Ids& near = RefreshListUnitBattleIdEnemyInAttackRange(false); !near.empty())
        co_return SetBehaviourAttackUnits(Position(), false, near.Values());
    } else if (Ids& seen = RefreshListUnitBattleIdEnemyInVisionRange(); !seen.empty()) {
      const Vec3 enemies = UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(seen, Position());
      SetBehaviourMoveToPositionAttacking(enemies);
      co_return SetBehaviourAttackUnitsToAllUnitsAllyAround(enemies);
    }
    co_await Seconds(Rng().Range(0.35f, 0.65f));
  }
}

void UnitBehaviourBattle::EnterToBehaviourMoveToPosition(Vec3 position) {
  refUnit->SetPositionToMove(position);
  Run(CouBehaviourMoveToPosition());
}

Sequence UnitBehaviourBattle::CouBehaviourMoveToPosition() {
  co_await Until([this] { return HasArrived(); });
  SetBehaviourDefend(Position());
}

void UnitBehaviourBattle::EnterToBehaviourMoveToPositionAttacking(Vec3 position) {
  if (RepeatsAttackMove()) return;
  refUnit->SetPositionToMove(position);
  Run(CouBehaviourMoveToPositionAttacking());
}

Sequence UnitBehaviourBattle::CouBehaviourMoveToPositionAttacking() {
  BlockWatch watch(Position(), refUnit->SoUnitBattle().speed);
  while (!refUnit->RefFollowerEntity().ReachedEndOfPath()) {
    if (AttackWhatItSees()) co_return;
    // The watch stands first in the condition so that it is asked on every pass; behind the search
    // it would miss frames and measure several steps as one.
    if (watch.IsBlockedAt(Position()) && !RefreshListUnitBattleIdEnemyInAttackRange().empty())
      co_return SetBehaviourDefend(Position());
    co_await NextFrame();
  }
  co_await NextFrame();
  SetBehaviourDefend(Position());
}

void UnitBehaviourBattle::EnterToBehaviourPatrol() {
  if (previousUnitBehaviour != UnitBehaviours::Patrol) Run(CouBehaviourPatrol(true));
}

Sequence UnitBehaviourBattle::CouBehaviourPatrol(bool watches) {
  // An order that is refused still empties the route.
  for (int step = 1; listPatrolPoints.size() > 1; co_await NextFrame()) {
    // With three points, index 2 and step 1, index 3 is out of range, so the step becomes -1 and
    // the unit heads for index 1. Turning round needs a second point, hence the loop's condition.
    if (currentPatrolPoint + step < 0 || currentPatrolPoint + step >= std::ssize(listPatrolPoints)) step = -step;
    currentPatrolPoint += step;
    refUnit->SetPositionToMove(listPatrolPoints.at(currentPatrolPoint));
    while (!refUnit->RefFollowerEntity().ReachedEndOfPath()) {
      if (watches && Stance() == UnitAttackState::Attack && AttackWhatItSees()) co_return;
      co_await NextFrame();
    }
  }
}

}  // namespace varnokast
