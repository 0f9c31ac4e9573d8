#include "game/units/catalogue/dictionary_so_unit_battle.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"

namespace varnokast {

void DictionarySOUnitBattle::AddSOUnitBattleFromSoEmpireId(uint8_t empireId) {
  for (const Ref<SOUnitBattle>& generation : (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOUnitBattles) {
    generation->Id = Wrap<uint8_t>(listSOUnitBattle.size());
    listSOUnitBattle.push_back(generation);
  }
}

}  // namespace varnokast
