/*
 * Keeps the battle's units by id and pairs each add or remove with the event of the side it
 * happens on, so that listeners on the server and on clients are told separately. The base
 * registry does the storing and raising. The count and the villager query walk all entries on each
 * call, so their cost grows with the size of the battle.
 */
#include "game/units/registry/dictionary_units_network_syncronized.h"

#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/unit.h"

namespace varnokast {

uint16_t DictionaryUnitsNetworkSyncronized::AddUnitInServer(Unit& unit) {
  return AddInServer(unit, seUnitBattleIdAddedInServer);
}

void DictionaryUnitsNetworkSyncronized::RemoveUnitIdInServer(uint16_t id) { Remove(id, seUnitBattleIdRemovedInServer); }

void DictionaryUnitsNetworkSyncronized::AddUnitIdInClient(uint16_t id, Unit& unit) {
  Add(id, unit, seUnitBattleIdAddedInClient);
}

void DictionaryUnitsNetworkSyncronized::RemoveUnitIdInClient(uint16_t id) { Remove(id, seUnitBattleIdRemovedInClient); }

std::vector<Ref<Unit>> DictionaryUnitsNetworkSyncronized::GetAllUnitsOfPlayerIdLogin(
    std::string_view playerIdLogin) const {
  return EntriesOfPlayerIdLogin(playerIdLogin);
}

SOUnitBattle& DictionaryUnitsNetworkSyncronized::GetSOUnitBattleFromUnitId(uint16_t id) const {
  return (*this)[id]->SoUnitBattle();
}

uint16_t DictionaryUnitsNetworkSyncronized::GetQuantityUnitsFromPlayer(uint8_t playerIdCount) const {
  // The projection reduces each entry to its unit's player number, which is then compared with
  // playerIdCount.
  return Wrap<uint16_t>(
      std::ranges::count(AllUnits(), playerIdCount, [](const auto& entry) { return entry.second->PlayerIdCount(); }));
}

std::vector<Ref<Unit>> DictionaryUnitsNetworkSyncronized::GetAllUnitsVillagerOfPlayerIdCount(
    uint8_t playerIdCount, UnitBehaviours behaviours) const {
  std::vector<Ref<Unit>> villagers;
  for (const auto& [id, unit] : AllUnits()) {
    // The type is compared for equality, so a kind that combines Worker with another bit is left
    // out.
    if (unit->SoUnitBattle().unitBehaviourType == UnitBehaviourType::Worker && unit->PlayerIdCount() == playerIdCount &&
        HasAny(unit->RefUnitBehaviour().ActualUnitBehaviour(), behaviours)) {
      villagers.push_back(unit);
    }
  }
  return villagers;
}

}  // namespace varnokast
