#include "game/buildings/selection/button_set_point_spawn_building.h"

#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/buildings/selection/buildings_selection.h"
#include "platform/ui/controls/ui_button.h"

namespace varnokast {

bool ButtonSetPointSpawnBuilding::CanOrder() const {
  return GetComponent<UiButton>()->IsInteractable() && BuildingsSelection::Instance->ThereIsAnyBuildingSelected();
}

void ButtonSetPointSpawnBuilding::OnPointerDown(const Pointer&) {
  buttonIsPressed = true;
  timeOfPress = Time::Now();
  CanvasSoundManager::Instance->PlaySoundClick();
}

void ButtonSetPointSpawnBuilding::OnPointerExit(const Pointer&) {
  if (std::exchange(buttonIsPressed, false) && CanOrder()) svSetSpawnPointOfBuilding->SetValue(true);
}

void ButtonSetPointSpawnBuilding::OnPointerUp(const Pointer& pointer) {
  constexpr float kTapSeconds = 0.3f;
  // The touch selection has had this finger already. Lifted over the interface it must not leave the mode armed.
  svSetSpawnPointOfBuilding->SetValue(false);
  if (!std::exchange(buttonIsPressed, false) || pointer.cancelled) return;
  if (Time::Now() - timeOfPress > kTapSeconds || !CanOrder()) return;

  // The middle of the screen is most often the building itself, whose rally point would then hide inside it: the
  // player shows the place instead, with the next finger that he lifts from the ground.
  svSetSpawnPointOfBuilding->SetValue(true);
  PanelTextMessageToPlayer::Instance->SetMessageToPlayer(localizedStringTapTheGround.Get());
}

}  // namespace varnokast
