#include "game/units/catalogue/dictionary_so_unit_create_cost.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOUnitCreateCost::AddSOUnitCreateCostFromSoEmpireId(uint8_t empireId) {
  for (const Ref<SOUnitCreateCost>& cost : (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOUnitCreateCost) {
    cost->Id = Wrap<uint8_t>(listSOUnitCreateCost.size());
    listSOUnitCreateCost.push_back(cost);
  }
}

}  // namespace varnokast
