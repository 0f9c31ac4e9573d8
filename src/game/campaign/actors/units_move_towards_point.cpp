/*
 * Collects the battle ids that its markers announce, sends those units to places in a square
 * around an objective, and waits for them. One dictionary links the steps: OnUnitBattleIdCreated
 * adds ids, MoveTowardsPosition gives each its goal, and CouCheckArrival erases the arrived until
 * none is left, then raises the event. The march therefore has to start after the units exist.
 */
#include "game/campaign/actors/units_move_towards_point.h"

#include "game/campaign/actors/unit_give_control.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/battle_formations.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/units_utilities.h"

namespace varnokast {
namespace {

/// The ids of one arrival step, shared by every march.
PerRuntime<OrderedSet<uint16_t>> hashSetCacheUnitBattleId;

}  // namespace

void UnitsMoveTowardsPoint::OnEnable() {
  for (const Ref<UnitGiveControl>& marker : arrayUnitGiveControlToMove)
    marker->OnUnitBattleIdCreated.Add({this, &UnitsMoveTowardsPoint::OnUnitBattleIdCreated});
}

void UnitsMoveTowardsPoint::OnDisable() {
  for (const Ref<UnitGiveControl>& marker : arrayUnitGiveControlToMove) {
    if (marker) marker->OnUnitBattleIdCreated.RemoveAllOf(this);
  }
}

void UnitsMoveTowardsPoint::MoveTowardsPosition() {
  const Vec3 target = transformPositionObjective->Position();
  OrderedSet<uint16_t> ids;
  for (const auto& [id, goal] : dictionaryUnitBattleId_PositionObjective) ids.insert(id);
  const Vec3 centre = UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(ids, target);
  const Vec3 heading = target - centre;
  // Units whose centre is already on the target give a zero heading, which has no direction to
  // look along.
  const Quat rotation = Dot(heading, heading) > 0 ? LookRotation(heading) : Quat();
  const std::vector<uint16_t> marching = ids.Values();
  const OrderedMap<uint16_t, Vec3> offsets = BattleFormations::FormationSquare(marching, rotation, 1.1f, 1.1f, 7);
  const DictionaryUnitsNetworkSyncronized& units = *DictionaryUnitsNetworkSyncronized::Instance;
  for (const uint16_t id : marching) {
    const Vec3 goal = target + offsets.at(id);
    // Only the ground part of the goal is sent, while arrival compares the full position, so the
    // objective's height counts.
    if (const Ref<Unit> unit = units[id]) unit->RpcSetPositionToMove(XZ(goal));
    dictionaryUnitBattleId_PositionObjective[id] = goal;
  }
  StartSequence(CouCheckArrival());
}

Sequence UnitsMoveTowardsPoint::CouCheckArrival() {
  while (true) {
    // With no units at all this raises the event at once; otherwise it comes on the frame after
    // the last id is erased.
    if (dictionaryUnitBattleId_PositionObjective.empty()) {
      OnAllUnitsReachPositionsObjective.Raise();
      co_return;
    }
    // The shared set is filled and read out before the await below, so marches cannot mix their
    // ids. Ids are gathered first because erasing inside the loop over the dictionary would upset
    // it.
    OrderedSet<uint16_t>& arrived = *hashSetCacheUnitBattleId;
    arrived.clear();
    const DictionaryUnitsNetworkSyncronized& units = *DictionaryUnitsNetworkSyncronized::Instance;
    for (const auto& [id, goal] : dictionaryUnitBattleId_PositionObjective) {
      const Ref<Unit> unit = units[id];
      if (!unit || Distance(unit->Position(), goal) <= distanceToCheckIfUnitsReachPosition) arrived.insert(id);
    }
    for (const uint16_t id : arrived) dictionaryUnitBattleId_PositionObjective.erase(id);
    co_await NextFrame();
  }
}

void UnitsMoveTowardsPoint::StopInPosition() {
  const DictionaryUnitsNetworkSyncronized& units = *DictionaryUnitsNetworkSyncronized::Instance;
  // The ids stay listed, so a later MoveTowardsPosition sends the same units on.
  for (const auto& [id, goal] : dictionaryUnitBattleId_PositionObjective) {
    if (const Ref<Unit> unit = units[id]) unit->StopMovement();
  }
}

}  // namespace varnokast
