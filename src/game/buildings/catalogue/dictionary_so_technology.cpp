/*
 * Gathers the technologies of the battle's empires into one list and hands them out by index.
 */
#include "game/buildings/catalogue/dictionary_so_technology.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOTechnology::AddSOTechnologyFromSoEmpireId(uint8_t empireId) {
  // The size before the append shows whether the empire brought anything; an unchanged size raises
  // no event.
  const size_t previousQuantityTechnologies = listSOTechnology.size();
  AppendNumbered(listSOTechnology, (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOTechnologies);
  if (listSOTechnology.size() != previousQuantityTechnologies) OnTechnologiesUpdated.Raise();
}

Ref<SOTechnology> DictionarySOTechnology::operator[](uint16_t id) const {
  return id < listSOTechnology.size() ? listSOTechnology[id] : nullptr;
}

}  // namespace varnokast
