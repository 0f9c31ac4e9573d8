#include "game/buildings/defence/building_behaviour.h"

namespace varnokast {

void BuildingBehaviour::OnServerStart() {
  seUnitBattleIdRemovedInServer->Subscribe({this, &BuildingBehaviour::OnRemoveUnitBattleIdFromServer});
}

void BuildingBehaviour::SetBehaviourDefend() {
  actualBuildingBehaviour = BuildingBehaviours::Defend;
  EnterToBehaviourDefend();
}

void BuildingBehaviour::SetBehaviourAttackUnits(const OrderedSet<uint16_t>& unitBattleIds) {
  hashSetUnitBattleIdEnemySelected = unitBattleIds;
  actualBuildingBehaviour = BuildingBehaviours::AttackUnits;
  EnterToBehaviourAttackUnits();
}

void BuildingBehaviour::StandDown() {
  StopAllSequences();
  SetEnabled(false);
}

}  // namespace varnokast
