#include "game/buildings/catalogue/dictionary_so_technology.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOTechnology::AddSOTechnologyFromSoEmpireId(uint8_t empireId) {
  const size_t previousQuantityTechnologies = listSOTechnology.size();
  for (const Ref<SOTechnology>& technology : (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOTechnologies) {
    technology->Id = Wrap<uint8_t>(listSOTechnology.size());
    listSOTechnology.push_back(technology);
  }
  if (listSOTechnology.size() != previousQuantityTechnologies) OnTechnologiesUpdated.Raise();
}

Ref<SOTechnology> DictionarySOTechnology::operator[](uint16_t id) const {
  return id < listSOTechnology.size() ? listSOTechnology[id] : nullptr;
}

}  // namespace varnokast
