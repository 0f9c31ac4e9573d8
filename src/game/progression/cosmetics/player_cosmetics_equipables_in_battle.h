#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/progression/inventory/so_object.h"
#include "platform/net/synced_map.h"

namespace varnokast {

/// How a player has dressed the empire that he brought to the battle. The server copies it from his cloud record,
/// with what his empire cannot wear put back to its default, and marks it loaded last.
class PlayerCosmeticsEquipablesInBattle : public NetworkBehaviourReconnect {
 public:
  /// Raised on each side once the server has filled it.
  Event<> onCosmeticsLoaded;

  bool CosmeticsLoaded() const { return cosmeticsLoaded.Get() != 0; }
  const std::optional<std::string>& EmpireCustomColor() const { return empireCustomColor.Get(); }
  uint8_t IndexUnitSelectedAsCaptain() const { return indexUnitSelectedAsCaptain.Get(); }
  uint8_t UnitCaptainLevelIndex() const { return unitCaptainLevelIndex.Get(); }
  uint8_t EmpireIdSelected() const { return empireIdSelected.Get(); }
  CosmeticsBySlot Dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId() const;
  CosmeticsBySlot DictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId() const;
  /// The chosen cosmetic of a slot, else its default; null for neither, or for ids that this game does not know.
  Ref<SOObjectCosmeticEquipable> GetSOObjectCosmeticEquipable(const std::string& cosmeticKey) const;
  /// Complete once the cosmetics are loaded, and checked again against this peer's empires.
  WrapperPlayerEmpireSelected EmpireSelected() const;

 private:
  void OnServerStart() override { StartSequence(CouFill()); }
  Sequence CouFill();
  void OnCosmeticsLoadedChanged(uint8_t, uint8_t loaded, bool) {
    if (loaded != 0) onCosmeticsLoaded.Raise();
  }

  SyncedMap<std::string, std::string> dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId{this};
  SyncedMap<std::string, std::string> dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId{this};
  Synced<std::optional<std::string>> empireCustomColor{this};
  Synced<uint8_t> indexUnitSelectedAsCaptain{this};
  Synced<uint8_t> unitCaptainLevelIndex{this};
  Synced<uint8_t> empireIdSelected{this};
  Synced<uint8_t> cosmeticsLoaded{this, &PlayerCosmeticsEquipablesInBattle::OnCosmeticsLoadedChanged};

  AUTHORED(PlayerCosmeticsEquipablesInBattle, NetworkBehaviourReconnect, ())
};

}  // namespace varnokast
