/*
 * Drives a unit's attack on a building: it takes a target, walks to a place at its wall, then
 * reloads, winds up and releases until the target is gone, and finally defends where it stands.
 * The target is a field that the sequences hold by reference, so they notice when it becomes empty
 * during a wait.
 */
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/core/extensions.h"
#include "game/units/entity/unit.h"
#include "game/units/soldiers/unit_behaviour_battle.h"
#include "platform/navigation/path_follower.h"

namespace varnokast {

void UnitBehaviourBattle::EnterToBehaviourAttackBuildings(Vec3) {
  if (IgnoresAttackRequest()) return;
  attackFromPlayerSelection = false;
  refActualUnitEnemyTarget = nullptr;
  // With no selected ids left, the earlier building target stays and the attack goes on against
  // it.
  if (!hashSetBuildingIDEnemySelected.empty()) {
    const uint16_t id = hashSetBuildingIDEnemySelected.front();
    hashSetBuildingIDEnemySelected.erase(id);
    refActualBuildingEnemyTarget = (*DictionaryBuildingsNetworkSyncronized::Instance)[id];
  }
  Run(CouBehaviourAttackBuildings());
}

Sequence UnitBehaviourBattle::CouBehaviourAttackBuildings() {
  constexpr float kScatter = 1.75f;  // metres
  const Ref<Building>& target = refActualBuildingEnemyTarget;
  co_await CouMoveTowardsBuildingEnemyUntilReachAttackRange();
  while (target) {
    co_await UntilReloaded();
    // The target is tested again after each wait, because it can disappear during the reload or
    // the wind-up.
    if (target) co_await WindUp(target->PlayerIdCount());
    if (target)
      Release(ExtensionRamdom::RandomPointXZInSphereAroundPosition(target->Position(), kScatter));
    else
      co_await NextFrame();
  }
  SetBehaviourDefend(Position());
}

// Needs a target. The direction is drawn at random around the line from the building to the unit,
// so repeated calls give different places on the unit's side.
Vec3 UnitBehaviourBattle::PlaceToAttackBuildingFrom() const {
  constexpr float kSpread = 45;  // degrees, so that attackers surround it
  constexpr float kMargin = 1.5f;  // metres
  const Building& target = *refActualBuildingEnemyTarget;
  const Vec3 side = AngleAxis(Rng().Range(-kSpread, kSpread), kUp) * Normalized(Position() - target.Position());
  // A ranged unit with a range of 10 takes 8.5 metres from the centre. A melee unit takes the
  // length of the ground extents, 5 for extents of 3 and 4. ClosestPoint then brings the result
  // back to the bounds.
  const float reach = refUnit->UnitAttackFromDistance() ? RefUnitStats().AttackRange() - kMargin
                                                        : Length(XZ(target.boundsBuilding.extents));
  return target.boundsBuilding.ClosestPoint(target.Position() + side * reach);
}

Sequence UnitBehaviourBattle::CouMoveTowardsBuildingEnemyUntilReachAttackRange() {
  const Ref<Building>& target = refActualBuildingEnemyTarget;
  const auto atEndOfPath = [this] { return refUnit->RefFollowerEntity().ReachedEndOfPath(); };
  while (target) {
    const Vec3 wall = PlaceToAttackBuildingFrom();
    const float minimum = RefUnitStats().MinAttackRange();
    const bool tooNear = Distance(Position(), wall) < minimum;
    // With a minimum range of 4, a unit that is too near is sent 5 metres out from the wall point,
    // away from the building.
    refUnit->SetPositionToMove(tooNear ? wall + Normalized(Position() - target->Position()) * (minimum + 1) : wall,
                               true);
    co_await Until([&] { return !target || ThisUnitIsInAttackRangeRelativeToPosition(wall) || atEndOfPath(); });

    // Where the way ends short, any wall within reach will do, and so will one that it cannot back away from.
    if (!target ||
        Distance(Position(), target->boundsBuilding.ClosestPoint(Position())) <= RefUnitStats().AttackRange())
      break;
    // Still out of reach, so after a pause the loop draws another place and tries again.
    co_await Seconds(0.5f);
  }
  refUnit->StopMovement();
}

}  // namespace varnokast
