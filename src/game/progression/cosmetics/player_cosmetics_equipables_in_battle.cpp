/*
 * Copies how a player has dressed his chosen empire from the server's records into synced fields,
 * and answers from those fields on whichever peer asks. CouFill waits for the records, reads them
 * by login, checks them against the empire and publishes the result, with cosmeticsLoaded as the
 * closing step. The lookup by key reads the two synced maps, the player's choices ahead of the
 * defaults. EmpireSelected gathers the same fields into one record and checks them again with the
 * empires this peer has.
 */
#include "game/progression/cosmetics/player_cosmetics_equipables_in_battle.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"

namespace varnokast {
namespace {

// Null while the battle's empire dictionary does not exist; both callers then go on with the
// cosmetics unchecked.
Ref<SOEmpire> BattleEmpire(uint8_t empireId) {
  return DictionarySOEmpiresBattle::Instance ? (*DictionarySOEmpiresBattle::Instance)[empireId] : Ref<SOEmpire>{};
}

}  // namespace

CosmeticsBySlot PlayerCosmeticsEquipablesInBattle::Dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId() const {
  return dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get();
}

CosmeticsBySlot PlayerCosmeticsEquipablesInBattle::DictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId()
    const {
  return dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get();
}

// A chosen id that the catalogue does not know does not end the search: with an unknown id as the
// choice and a known one as the default, the default's object comes back. The catalogue's instance
// has to exist.
Ref<SOObjectCosmeticEquipable> PlayerCosmeticsEquipablesInBattle::GetSOObjectCosmeticEquipable(
    const std::string& cosmeticKey) const {
  const DictionaryObjectCosmeticEquipable& catalogue = *DictionaryObjectCosmeticEquipable::Instance;
  for (const auto* dictionary : {&dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get(),
                                 &dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get()}) {
    if (const std::string* id = dictionary->Find(cosmeticKey)) {
      if (const Ref<SOObjectCosmeticEquipable> cosmetic = catalogue.Find(*id)) return cosmetic;
    }
  }
  return {};
}

WrapperPlayerEmpireSelected PlayerCosmeticsEquipablesInBattle::EmpireSelected() const {
  // The braces fill the record by position, the defaults ahead of the choices. Both maps have the
  // same type, so swapping them would still compile and would turn defaults into choices.
  const WrapperEmpireCosmetics synced{empireCustomColor.Get(), indexUnitSelectedAsCaptain.Get(),
                                      unitCaptainLevelIndex.Get(),
                                      dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get(),
                                      dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Get()};
  const Ref<SOEmpire> empire = BattleEmpire(empireIdSelected.Get());
  return {empireIdSelected.Get(), empire ? CheckedEmpireCosmetics(synced, *empire) : synced};
}

Sequence PlayerCosmeticsEquipablesInBattle::CouFill() {
  // Nothing suspends after this wait, so the records are read and the fields set in one run.
  co_await Until([] {
    return DictionaryPlayerCloudDataServerSide::Instance &&
           DictionaryPlayerCloudDataServerSide::Instance->PlayerCloudDataServerLoaded();
  });
  const DictionaryPlayerCloudDataServerSide& records = *DictionaryPlayerCloudDataServerSide::Instance;
  const std::string& login = PlayerIdLogin();
  WrapperEmpireCosmetics cosmetics;
  cosmetics.empireCustomColor = records.GetEmpireCustomColor(login);
  const uint8_t empireId = records.GetPlayerEmpireIdSelected(login);
  cosmetics.indexUnitSelectedAsCaptain = records.GetIndexUnitSelectedAsCaptain(login);
  cosmetics.unitCaptainLevelIndex = records.GetUnitCaptainLevelIndex(login);
  cosmetics.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId =
      records.GetDictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId(login).value();
  cosmetics.dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId =
      records.GetDictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId(login).value();
  // What this empire cannot wear, or ids that this game does not know, go back to the empire's own defaults.
  if (const Ref<SOEmpire> empire = BattleEmpire(empireId)) cosmetics = CheckedEmpireCosmetics(cosmetics, *empire);
  empireCustomColor.Set(cosmetics.empireCustomColor);
  // The empire id goes out as recorded; the check replaces only what is worn with it.
  empireIdSelected.Set(empireId);
  indexUnitSelectedAsCaptain.Set(cosmetics.indexUnitSelectedAsCaptain);
  unitCaptainLevelIndex.Set(cosmetics.unitCaptainLevelIndex);
  for (const auto& [slot, item] : cosmetics.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId) {
    dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Set(slot, item);
  }
  for (const auto& [slot, item] : cosmetics.dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId) {
    dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId.Set(slot, item);
  }
  // A nonzero value raises onCosmeticsLoaded, whose listeners may read the fields at once, so this
  // has to follow the other Sets.
  cosmeticsLoaded.Set(1);
}

}  // namespace varnokast
