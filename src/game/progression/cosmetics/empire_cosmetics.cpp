/*
 * Works out what an empire's units and buildings wear. Slots are found by walking the empire's
 * prefabs, and each is known by its owner name joined to its object type name, the key of both the
 * default and the chosen cosmetics. SetupDefaultCosmetics records the slots' defaults;
 * CheckedEmpireCosmetics starts from them and adds only those choices of a given record that fit
 * the empire. The lobby component keeps one record of defaults per empire.
 */
#include "game/progression/cosmetics/empire_cosmetics.h"

#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/base/color.h"

namespace varnokast {
namespace {

std::vector<std::string> SplitAtUnderscores(const std::string& name) {
  // Starts with one empty part, so back() is valid from the first letter on. Empty parts are kept:
  // "A__B" gives "A", "" and "B".
  std::vector<std::string> parts{""};
  for (const char letter : name) {
    if (letter == '_') {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

void ForEachSlotOf(const Ref<CosmeticEquipablesReferences>& references, auto& visit) {
  if (!references) return;
  for (const Ref<SetupCosmeticEquipableOfObjectType>& slot : references->ListSetupCosmeticEquipableOfObjectType()) {
    visit(*slot);
  }
}

/// The slots of each unit of the empire, in order, and then those of each of its buildings.
void ForEachSlot(const SOEmpire& empire, auto visit) {
  for (const Ref<SOUnitCreateCost>& cost : empire.arraySOUnitCreateCost) {
    // A unit's slots are listed on its 3D visual, a building's on the prefab's own object. Entries
    // that lack a needed piece are skipped.
    if (!cost || !cost->prefabUnit || !cost->prefabUnit->transformUnit3DVisual) continue;
    ForEachSlotOf(cost->prefabUnit->transformUnit3DVisual->GetComponent<CosmeticEquipablesReferences>(), visit);
  }
  for (const Ref<SOBuildingCreateCost>& cost : empire.arraySOBuildingsCreateCost) {
    if (!cost || !cost->prefabBuilding) continue;
    ForEachSlotOf(cost->prefabBuilding->GetObject().GetComponent<CosmeticEquipablesReferences>(), visit);
  }
}

}  // namespace

// Counts parts from the end, so a longer prefix does no harm. A unit's last part is left out:
// "A_B_C_D" gives "BC". A building's last two are used: "A_B_C" gives "BC" as well.
std::string OwnerNameIdFromName(const std::string& name, CosmeticOwner owner) {
  const std::vector<std::string> parts = SplitAtUnderscores(name);
  const size_t count = parts.size();
  switch (owner) {
    case CosmeticOwner::Unit:
      if (count < 3) throw std::invalid_argument("a unit's name needs three parts to name its cosmetics: " + name);
      return parts[count - 3] + parts[count - 2];
    case CosmeticOwner::Building:
      if (count < 2) throw std::invalid_argument("a building's name needs two parts to name its cosmetics: " + name);
      return parts[count - 2] + parts[count - 1];
    case CosmeticOwner::Other:
      break;
  }
  return "";
}

std::string GetOwnerNameIdFromScriptableObject(const Asset* asset) {
  if (!asset) return "";
  // The casts also accept classes derived from these two; any other asset has no owner name and
  // yields an empty text.
  const CosmeticOwner owner = dynamic_cast<const SOUnitBattle*>(asset) ? CosmeticOwner::Unit
                              : dynamic_cast<const SOBuilding*>(asset) ? CosmeticOwner::Building
                                                                       : CosmeticOwner::Other;
  return OwnerNameIdFromName(asset->Name(), owner);
}

void SetupDefaultCosmetics(WrapperEmpireCosmetics& cosmetics, const SOEmpire& empire) {
  ForEachSlot(empire, [&](const SetupCosmeticEquipableOfObjectType& slot) {
    // A slot without a default adds no entry. If two slots share a key, the one visited later sets
    // it.
    if (slot.SoObjectCosmeticEquipableDefault()) {
      cosmetics.dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId[slot.CosmeticKey()] =
          slot.SoObjectCosmeticEquipableDefault()->ObjectCloudInventoryId();
    }
  });
  Log("SetupDefaultCosmetics");
}

// Builds a new record instead of mending the given one, so an entry for a slot the empire does not
// have is never copied.
WrapperEmpireCosmetics CheckedEmpireCosmetics(const WrapperEmpireCosmetics& given, const SOEmpire& empire) {
  WrapperEmpireCosmetics checked;
  SetupDefaultCosmetics(checked, empire);
  ForEachSlot(empire, [&](const SetupCosmeticEquipableOfObjectType& slot) {
    const std::string* chosen =
        given.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.Find(slot.CosmeticKey());
    // Leaves only this slot's visit: the slot keeps its default and the walk goes on.
    if (!chosen) return;
    const Ref<SOObjectCosmeticEquipable> cosmetic = DictionaryObjectCosmeticEquipable::Instance->Find(*chosen);
    // The id must be in the catalogue and its cosmetic of the slot's own type, or the default
    // stands.
    if (cosmetic && cosmetic->SoObjectType() == slot.SoObjectTypeCosmeticEquipable()) {
      checked.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[slot.CosmeticKey()] = *chosen;
    }
  });
  const size_t captain = given.indexUnitSelectedAsCaptain;
  // The level is looked at only once the captain is accepted, as its limit is that unit's number
  // of generations. With three units, index 3 is refused and its level with it; with four
  // generations, level 4 is refused but the captain stays.
  if (captain < empire.arraySOUnitCreateCost.size()) {
    const Unit& unit = *empire.arraySOUnitCreateCost[captain]->prefabUnit;
    checked.indexUnitSelectedAsCaptain = given.indexUnitSelectedAsCaptain;
    if (given.unitCaptainLevelIndex < unit.arraySoUnitBattlePerGeneration.size()) {
      checked.unitCaptainLevelIndex = given.unitCaptainLevelIndex;
    }
  }
  // The length is tested as well as the parse, so only a text of exactly six characters is taken
  // over.
  if (given.empireCustomColor && given.empireCustomColor->size() == 6 && Color::FromHex(*given.empireCustomColor)) {
    checked.empireCustomColor = given.empireCustomColor;
  }
  return checked;
}

void PlayerCosmeticsEquipablesInLobby::OnStart() {
  // Emptied first, so that a second start does not add the empires again.
  listWrapperDictionarysEmpireCosmetics.clear();
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    // Records follow the order of arraySOEmpires, because the lookup below uses the empire's id as
    // the index.
    SetupDefaultCosmetics(listWrapperDictionarysEmpireCosmetics.emplace_back(), *empire);
  }
}

Ref<SOObjectCosmeticEquipable> PlayerCosmeticsEquipablesInLobby::GetSOObjectCosmeticEquipableUnit(
    uint8_t empireId, const std::string& ownerNameId, const std::string& objectTypeNameId) const {
  // Also covers a call before OnStart, when the list is still empty.
  if (empireId >= listWrapperDictionarysEmpireCosmetics.size()) return {};
  const std::string* id = listWrapperDictionarysEmpireCosmetics[empireId].EquippedIn(ownerNameId + objectTypeNameId);
  return id ? DictionaryObjectCosmeticEquipable::Instance->Find(*id) : Ref<SOObjectCosmeticEquipable>{};
}

}  // namespace varnokast
