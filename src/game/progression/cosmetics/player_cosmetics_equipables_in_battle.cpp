#include "game/progression/cosmetics/player_cosmetics_equipables_in_battle.h"

#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"

namespace varnokast {

WrapperPlayerEmpireSelected PlayerCosmeticsEquipablesInBattle::EmpireSelected() const {
  return {empireIdSelected.Get(),
          {empireCustomColor.Get(), indexUnitSelectedAsCaptain.Get(), unitCaptainLevelIndex.Get(),
           dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get(),
           dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get()}};
}

Sequence PlayerCosmeticsEquipablesInBattle::CouFill() {
  const auto& records = DictionaryPlayerCloudDataServerSide::Instance;
  co_await Until([] { return DictionaryPlayerCloudDataServerSide::Instance->PlayerCloudDataServerLoaded(); });
  const WrapperEmpireCosmetics cosmetics = records->GetEmpireCosmetics(PlayerIdLogin());
  empireCustomColor.Set(cosmetics.empireCustomColor);
  empireIdSelected.Set(records->GetPlayerEmpireIdSelected(PlayerIdLogin()));
  indexUnitSelectedAsCaptain.Set(cosmetics.indexUnitSelectedAsCaptain);
  unitCaptainLevelIndex.Set(cosmetics.unitCaptainLevelIndex);
  for (const auto& [slot, item] : cosmetics.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId) {
    dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Set(slot, item);
  }
  for (const auto& [slot, item] : cosmetics.dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId) {
    dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Set(slot, item);
  }
  cosmeticsLoaded.Set(true);
}

}  // namespace varnokast
