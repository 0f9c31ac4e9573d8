#include "game/battle_ui/panel/container_villager_selected_ui.h"

#include "game/battle_ui/local_battle.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/ui/ui_image.h"

namespace varnokast {

void ContainerVillagerSelectedUI::SetBuildingSelected(Ref<UnitVillager> villager) {
  ShowOwnPortrait(*imageIconBuildingSelected, villager ? villager->SoUnitBattle().spriteUnitType : Sprite());
  while (!transformContainerCreateUnits->Children().empty()) DestroyImmediate(transformContainerCreateUnits->Child(0));
}

}  // namespace varnokast
