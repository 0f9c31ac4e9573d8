#include "game/units/registry/dictionary_units_network_syncronized.h"

#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/unit.h"

namespace varnokast {

uint16_t DictionaryUnitsNetworkSyncronized::AddUnitInServer(Unit& unit) {
  while (GetIfUnitBattleIdExist(actualIndexUnitId)) ++actualIndexUnitId;
  const uint16_t id = actualIndexUnitId++;
  Add(id, unit, seUnitBattleIdAddedInServer);
  return id;
}

void DictionaryUnitsNetworkSyncronized::Add(uint16_t id, Unit& unit, const Ref<ScriptableEventUshort>& channel) {
  dictionaryUnitId_Unit[id] = unit;
  if (channel) Guarded("a unit's arrival", &unit, [&] { channel->ExecuteEvent(id); });
}

void DictionaryUnitsNetworkSyncronized::Remove(uint16_t id, const Ref<ScriptableEventUshort>& channel) {
  if (channel) Guarded("a unit's removal", this, [&] { channel->ExecuteEvent(id); });
  dictionaryUnitId_Unit.erase(id);
}

Ref<Unit> DictionaryUnitsNetworkSyncronized::operator[](uint16_t id) const {
  const Ref<Unit>* unit = dictionaryUnitId_Unit.Find(id);
  return unit ? *unit : nullptr;
}

SOUnitBattle& DictionaryUnitsNetworkSyncronized::GetSOUnitBattleFromUnitId(uint16_t id) const {
  return (*this)[id]->SoUnitBattle();
}

uint16_t DictionaryUnitsNetworkSyncronized::GetQuantityUnitsFromPlayer(uint8_t playerIdCount) const {
  return Wrap<uint16_t>(
      std::ranges::count(AllUnits(), playerIdCount, [](const auto& entry) { return entry.second->PlayerIdCount(); }));
}

std::vector<Ref<Unit>> DictionaryUnitsNetworkSyncronized::GetAllUnitsVillagerOfPlayerIdCount(
    uint8_t playerIdCount, UnitBehaviours behaviours) const {
  std::vector<Ref<Unit>> villagers;
  for (const auto& [id, unit] : AllUnits()) {
    if (unit->SoUnitBattle().unitBehaviourType == UnitBehaviourType::Worker && unit->PlayerIdCount() == playerIdCount &&
        HasAny(unit->RefUnitBehaviour().ActualUnitBehaviour(), behaviours)) {
      villagers.push_back(unit);
    }
  }
  return villagers;
}

std::vector<Ref<Unit>> DictionaryUnitsNetworkSyncronized::GetAllUnitsOfPlayerIdLogin(
    std::string_view playerIdLogin) const {
  std::vector<Ref<Unit>> units;
  for (const auto& [id, unit] : AllUnits()) {
    if (unit->PlayerIdLogin() == playerIdLogin) units.push_back(unit);
  }
  return units;
}

}  // namespace varnokast
