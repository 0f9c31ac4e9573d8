/*
 * Switches a building between behaviours and ties it to the server's events for removed units and
 * buildings. Each setter records the change through SwitchTo and then enters the new behaviour.
 * The sequences here only wait one frame and end.
 */
#include "game/buildings/defence/building_behaviour.h"

namespace varnokast {

void BuildingBehaviour::OnServerStart() {
  seUnitBattleIdRemovedInServer->Subscribe({this, &BuildingBehaviour::OnRemoveUnitBattleIdFromServer});
  seBuildingIdRemovedInServer->Subscribe({this, &BuildingBehaviour::OnRemoveBuildingIdFromServer});
}

void BuildingBehaviour::OnServerStop() {
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &BuildingBehaviour::OnRemoveUnitBattleIdFromServer});
  seBuildingIdRemovedInServer->Unsubscribe({this, &BuildingBehaviour::OnRemoveBuildingIdFromServer});
}

void BuildingBehaviour::SwitchTo(BuildingBehaviours next) {
  // Going from Idle to Defend leaves Idle as the previous behaviour; setting Defend again makes
  // both Defend.
  previousBuildingBehaviour = std::exchange(actualBuildingBehaviour, next);
}

void BuildingBehaviour::SetBehaviourDefend() {
  SwitchTo(BuildingBehaviours::Defend);
  EnterToBehaviourDefend();
}

void BuildingBehaviour::SetBehaviourAttackUnits(const OrderedSet<uint16_t>& unitBattleIds) {
  // The targets are stored before the behaviour is entered, so that its entry step finds the new
  // set.
  hashSetUnitBattleIdEnemySelected = unitBattleIds;
  SwitchTo(BuildingBehaviours::AttackUnits);
  EnterToBehaviourAttackUnits();
}

Sequence BuildingBehaviour::CouBehaviourIdle() { co_await NextFrame(); }
Sequence BuildingBehaviour::CouBehaviourDefend() { co_await NextFrame(); }
Sequence BuildingBehaviour::CouBehaviourAttackUnits() { co_await NextFrame(); }
Sequence BuildingBehaviour::CouBehaviourAttackBuildings() { co_await NextFrame(); }

void BuildingBehaviour::StandDown() {
  // Ends the running sequences as well as disabling the component. The event subscriptions stay
  // until OnServerStop.
  StopAllSequences();
  SetEnabled(false);
}

}  // namespace varnokast
