/*
 * Ties the quest counters to the battle. The building and unit kinds tell the shared counter
 * templates which channel announces arrivals, how a battle id becomes an entry and which damage
 * event to hear, while the collectable counter is fed by direct calls. Setup stores the seat and
 * the type to count, and until a type is set nothing that happens matches.
 */
#include "game/campaign/quests/in_battle/quest_counters.h"

#include "game/buildings/catalogue/so_building_type.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/damage/dealer_all_damager_maker.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"

namespace varnokast {

void QuestCountCollectable::Setup(uint8_t argPlayerIdCount, SOQuest& argSoQuest, Asset* argSOToCount) {
  StoreQuest(argPlayerIdCount, argSoQuest);
  // An asset of another class casts to null, as does a null one, and the counter then stays in
  // place but adds nothing.
  soCollectableType = dynamic_cast<SOCollectableType*>(argSOToCount);
}

void QuestCountCollectable::AddCollectable(const SOCollectableType* argSOCollectableType) {
  // Types are compared by identity, since a collectable type has no id of its own. The check for a
  // set type comes first so that a null argument cannot match an unset type.
  if (soCollectableType && argSOCollectableType == soCollectableType.Get()) Count(1);
}

Ref<ScriptableEventUshort> BuildingsCounted::Arrivals() {
  return DictionaryBuildingsNetworkSyncronized::Instance->seBuildingIdAddedInServer;
}
Ref<Building> BuildingsCounted::Find(uint16_t battleId) {
  return (*DictionaryBuildingsNetworkSyncronized::Instance)[battleId];
}
uint8_t BuildingsCounted::TypeId(const Building& building) { return building.SoBuildingTypeId(); }
Event<const DamagerMaker&, int16_t>& BuildingsCounted::DamageApplied() {
  return DealerAllDamagerMaker::Instance->OnBuildingDamage_DamagerMaker_DamageApplied;
}
// DamageApplied reaches through the dealer's instance, so on disable the counters ask this first
// and skip the removal when there is no dealer.
bool BuildingsCounted::DealerExists() { return DealerAllDamagerMaker::SingletonExist(); }
const Ref<Building>& BuildingsCounted::Target(const DamagerMaker& hit) { return hit.BuildingEnemyTarget; }

Ref<ScriptableEventUshort> UnitsCounted::Arrivals() {
  return DictionaryUnitsNetworkSyncronized::Instance->seUnitBattleIdAddedInServer;
}
Ref<Unit> UnitsCounted::Find(uint16_t battleId) { return (*DictionaryUnitsNetworkSyncronized::Instance)[battleId]; }
uint8_t UnitsCounted::TypeId(const Unit& unit) { return unit.SoUnitTypeId(); }
Event<const DamagerMaker&, int16_t>& UnitsCounted::DamageApplied() {
  return DealerAllDamagerMaker::Instance->OnUnitsDamage_DamagerMaker_DamageApplied;
}
bool UnitsCounted::DealerExists() { return DealerAllDamagerMaker::SingletonExist(); }
const Ref<Unit>& UnitsCounted::Target(const DamagerMaker& hit) { return hit.UnitEnemyTarget; }

}  // namespace varnokast
