/*
 * Decides by asking a chain of sources in turn and stopping at the first that can answer. A player
 * with no empire is refused, and a technology that no tree item holds back is granted. Otherwise
 * the player's stored record decides, with the item's own state as the last resort.
 */
#include "game/progression/tech_tree/tech_tree_in_battle.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"

namespace varnokast {

bool PlayerMayResearchTechnology(const std::string& playerIdLogin, const SOTechnology& technology) {
  const DictionarySOEmpiresBattle& empires = *DictionarySOEmpiresBattle::Instance;
  if (empires.GetEmpireIdSelectedFromPlayerIdLogin(playerIdLogin) == DictionarySOEmpiresBattle::kNoEmpireId) {
    return false;
  }
  const SOTechTreeEmpire* tree = empires.EmpireOf(playerIdLogin).soTechTreeEmpire.Get();
  const SOTechTreeItemTechnology* item = tree ? tree->ItemUnlocking(technology) : nullptr;
  if (!item || item->initiallyResearched) return true;
  const DictionaryPlayerCloudDataServerSide* records = DictionaryPlayerCloudDataServerSide::Instance.Get();
  const WrapperPlayerLoginIdPlayerCloudData* record =
      records ? records->GetWrapperPlayerLoginIdPlayerCloudData(playerIdLogin) : nullptr;
  // A list that is present but empty still decides, and refuses; a missing record or list falls
  // through.
  if (record && record->arrayTechTreeItemsResearched) {
    return std::ranges::count(*record->arrayTechTreeItemsResearched, item->id) > 0;
  }
  return item->AvaibleInBattle();
}

}  // namespace varnokast
