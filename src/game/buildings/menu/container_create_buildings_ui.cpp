#include "game/buildings/menu/container_create_buildings_ui.h"

#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_ui/panel/container_villager_selected_ui.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/menu/button_create_building_ui.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/progression/tech_tree/so_tech_tree_item.h"

namespace varnokast {

void ContainerCreateBuildingsUI::CreateAllButtonsToBuild() {
  // Once the battle has closed the player has nothing left to build with, though the menu may still be opened.
  if (!LocalPlayerIsInBattle()) return;
  BuildingsSelection::Instance->DeselectAllBuildings();
  UnitsSelection::Instance->DeselectAllUnitsToBuild();
  // The buttons are made again for whoever is to build.
  if (ContainerVillagerSelectedUI* builder = ContainerVillagerSelectedUI::Instance.Get())
    builder->SetBuildingSelected(ContainerVillagerSelectedUI::FirstVillagerToBuild());
  if (!transformContainerCreateBuildings->Children().empty()) return;

  for (const Ref<SOBuildingCreateCost>& cost :
       DictionarySOEmpiresBattle::Instance->GetArraySOBuildingCreateCostOfLocalPlayer()) {
    const Ref<SOTechTreeItem>& item = cost->soTechTreeItemRequeriment;
    if (!cost->playerCanBuildThis || (item && !item->AvaibleInBattle())) continue;
    Instantiate(prefabButtonCreateBuildingUI, {.parent = transformContainerCreateBuildings}).SetupButton(*cost);
  }
}

}  // namespace varnokast
