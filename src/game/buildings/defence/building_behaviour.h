#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"
#include "platform/base/ordered.h"

namespace varnokast {

class Building;

enum class BuildingBehaviours : uint8_t { Idle, Defend, AttackUnits, AttackBuildings };

/// What a building does of its own accord, on the server.
class BuildingBehaviour : public NetworkBehaviourReconnect {
 public:
  Ref<Building> refBuilding;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;

  BuildingBehaviours ActualBuildingBehaviour() const { return actualBuildingBehaviour; }
  void SetBehaviourDefend();
  void SetBehaviourAttackUnits(const OrderedSet<uint16_t>& unitBattleIds);
  /// For good, when its building dies.
  void StandDown();

 protected:
  void OnServerStart() override;
  virtual void EnterToBehaviourDefend() = 0;
  virtual void EnterToBehaviourAttackUnits() = 0;
  virtual void OnRemoveUnitBattleIdFromServer(uint16_t id) = 0;

  OrderedSet<uint16_t> hashSetUnitBattleIdEnemySelected;

 private:
  BuildingBehaviours actualBuildingBehaviour = BuildingBehaviours::Idle;

  AUTHORED(BuildingBehaviour, NetworkBehaviourReconnect, (refBuilding, seUnitBattleIdRemovedInServer))
};

}  // namespace varnokast
