#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "platform/net/synced_map.h"

namespace varnokast {

/// How a player has dressed the empire that he brought to the battle. The server copies it from his cloud record.
class PlayerCosmeticsEquipablesInBattle : public NetworkBehaviourReconnect {
 public:
  bool CosmeticsLoaded() const { return cosmeticsLoaded.Get(); }
  /// Complete once the cosmetics are loaded.
  WrapperPlayerEmpireSelected EmpireSelected() const;

 private:
  void OnServerStart() override { StartSequence(CouFill()); }
  Sequence CouFill();

  SyncedMap<std::string, std::string> dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId{this};
  SyncedMap<std::string, std::string> dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId{this};
  Synced<std::optional<std::string>> empireCustomColor{this};
  Synced<uint8_t> indexUnitSelectedAsCaptain{this};
  Synced<uint8_t> unitCaptainLevelIndex{this};
  Synced<uint8_t> empireIdSelected{this};
  Synced<bool> cosmeticsLoaded{this};

  AUTHORED(PlayerCosmeticsEquipablesInBattle, NetworkBehaviourReconnect, ())
};

}  // namespace varnokast
