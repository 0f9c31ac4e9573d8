#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"
#include "platform/base/ordered.h"

namespace varnokast {

class Building;

enum class BuildingBehaviours : uint8_t { Idle, Defend, AttackUnits, AttackBuildings };

/// What a building does of its own accord, on the server: a small machine of four states. A tower only ever defends
/// and attacks units; nothing puts a building in Idle or AttackBuildings.
class BuildingBehaviour : public NetworkBehaviourReconnect {
 public:
  Ref<Building> refBuilding;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;
  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;

  void SetBehaviourDefend();
  void SetBehaviourAttackUnits(const OrderedSet<uint16_t>& unitBattleIds);
  /// For good, when its building dies.
  void StandDown();

 protected:
  void OnServerStart() override;
  void OnServerStop() override;
  void SwitchTo(BuildingBehaviours next);

  // What each state does as it is entered, and then for as long as it lasts. By default nothing, for a frame.
  virtual void EnterToBehaviourIdle() {}
  virtual void EnterToBehaviourDefend() {}
  virtual void EnterToBehaviourAttackUnits() {}
  virtual void EnterToBehaviourAttackBuildings() {}
  virtual Sequence CouBehaviourIdle();
  virtual Sequence CouBehaviourDefend();
  virtual Sequence CouBehaviourAttackUnits();
  virtual Sequence CouBehaviourAttackBuildings();
  virtual void OnRemoveBuildingIdFromServer(uint16_t id) = 0;
  virtual void OnRemoveUnitBattleIdFromServer(uint16_t id) = 0;

  OrderedSet<uint16_t> hashSetUnitBattleIdEnemySelected;
  OrderedSet<uint16_t> hashSetBuildingIdEnemySelected;

 private:
  BuildingBehaviours actualBuildingBehaviour = BuildingBehaviours::Idle;
  BuildingBehaviours previousBuildingBehaviour = BuildingBehaviours::Idle;

  AUTHORED(BuildingBehaviour, NetworkBehaviourReconnect,
           (refBuilding, seBuildingIdRemovedInServer, seUnitBattleIdRemovedInServer))
};

}  // namespace varnokast
