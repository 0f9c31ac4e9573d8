/*
 * Shows the villager's portrait and clears the row of choices beside it, and finds the villager to
 * show among the ids set aside for building.
 */
#include "game/battle_ui/panel/container_villager_selected_ui.h"

#include "game/battle_ui/local_battle.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ContainerVillagerSelectedUI::SetBuildingSelected(Ref<UnitVillager> villager) {
  refVillagerSelected = villager;
  // Without a villager the image gets an empty sprite, so no old portrait stays behind.
  ShowOwnPortrait(*imageIconBuildingSelected, villager ? villager->SoUnitBattle().spriteUnitType : Sprite());
  imageIconBuildingSelected->GetObject().SetActive(static_cast<bool>(villager));
  while (!transformContainerCreateUnits->Children().empty()) DestroyImmediate(transformContainerCreateUnits->Child(0));
}

Ref<UnitVillager> ContainerVillagerSelectedUI::FirstVillagerToBuild() {
  for (const uint16_t id : UnitsSelection::Instance->HashSetSelectedUnitVillagerIdToBuild()) {
    // An id that yields no villager is skipped and the next is tried.
    if (const Ref<UnitVillager> villager = FindUnit(id).As<UnitVillager>()) return villager;
  }
  return nullptr;
}

}  // namespace varnokast
