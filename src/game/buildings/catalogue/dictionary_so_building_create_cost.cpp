/*
 * Fills the battle's catalogue of building costs empire by empire, adapting each cost to the
 * battle mode before it is listed. In a battle royale the designed values are recorded and the
 * shared asset is then edited in place, until OnDisable writes them back. An id is a position in
 * the list, so the order in which empires are added decides which cost it means.
 */
#include "game/buildings/catalogue/dictionary_so_building_create_cost.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/buildings/catalogue/so_building_type.h"

namespace varnokast {
namespace {

void SetPrice(SOBuildingCreateCost& cost, ResourceAmounts price) {
  cost.woodCost = price.wood;
  cost.goldCost = price.gold;
  cost.foodCost = price.food;
}

}  // namespace

void DictionarySOBuildingCreateCost::AddSOBuildingCreateCostFromEmpireId(uint8_t empireId) {
  const std::vector<Ref<SOBuildingCreateCost>>& costs =
      (*DictionarySOEmpiresBattle::Instance)[empireId]->arraySOBuildingsCreateCost;
  for (const Ref<SOBuildingCreateCost>& cost : costs) SetupBuildingCreateCostRelativeToBattleMode(*cost);
  AppendNumbered(listSOBuildingCreateCost, costs);
}

SOBuildingCreateCost& DictionarySOBuildingCreateCost::SetupBuildingCreateCostRelativeToBattleMode(
    SOBuildingCreateCost& cost) {
  const Ref<BattlePlayModeConfiguration> configuration = BattlePlayModeConfiguration::Instance;
  // In other modes nothing is recorded, so OnDisable has nothing to undo.
  if (!configuration || configuration->GetBattleMode() != BattleMode::BattleRoyal) return cost;

  // The record must be taken before the edits below, or it would hold the changed values.
  listWrapperSoBuildingCreateCostModified.push_back(
      {cost, {PriceOf(cost), cost.quantityBuildingsRestriction, cost.arraySoTechnologiesRequerimentToBuild}});
  if (cost.soBuildingType == soBuildingTypeMarket) {
    SetPrice(cost, {});
    cost.quantityBuildingsRestriction = 1;
  }
  // This applies to every building, while the price and the limit change for the market alone.
  cost.arraySoTechnologiesRequerimentToBuild.clear();
  return cost;
}

void DictionarySOBuildingCreateCost::OnDisable() {
  // Newest first: a cost that two empires list was edited twice, and only its first record holds the designed values.
  for (auto& edits = listWrapperSoBuildingCreateCostModified; !edits.empty(); edits.pop_back()) {
    // If a market designed at 100 wood was edited twice, the records hold 100 and then 0; undoing
    // them backwards writes 0 first and ends at 100.
    const auto& [cost, values] = edits.back();
    SetPrice(*cost, values.price);
    cost->quantityBuildingsRestriction = values.restriction;
    cost->arraySoTechnologiesRequerimentToBuild = values.technologies;
  }
}

Ref<SOBuildingCreateCost> DictionarySOBuildingCreateCost::operator[](uint16_t id) const {
  // With 12 costs listed, ids 0 to 11 are found and 12 already gives an empty reference.
  return id < listSOBuildingCreateCost.size() ? listSOBuildingCreateCost[id] : nullptr;
}

}  // namespace varnokast
