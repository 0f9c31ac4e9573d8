/*
 * Fills the controls from `GameSettings` at each enabling, passes slider changes back to it, and
 * has it store them on disabling. The language toggles are built apart from this, in `OnStart`,
 * and handle their own presses.
 */
#include "game/shell/settings/panel_game_settings.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/shell/settings/toggle_select_idiom.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/controls/ui_toggle.h"

namespace varnokast {

void PanelGameSettings::OnEnable() {
  const GameSettings& settings = *GameSettings::Instance;
  // Set without notice, so that filling a control is not taken for a change by the player, which
  // could call the setters and sound a click.
  sliderSFXVolume->SetValueWithoutNotice(settings.SFXMasterVolume());
  sliderMusicVolume->SetValueWithoutNotice(settings.MusicMasterVolume());
  sliderCameraSensibility->SetValueWithoutNotice(settings.CameraSensibility());
  toggleDoubleTouchToMoveAttack->SetOnWithoutNotice(settings.DoubleTouchToAttackEnabled());
  toggleSelectVillagerMoreNearToBuild->SetOnWithoutNotice(settings.SelectVillagerMoreNearToBuild());
  toggleEnableAvancedSelectionVillagers->SetOnWithoutNotice(settings.EnableAvancedSelectionVillagers());
  toggleEnableAvancedSelectionArmy->SetOnWithoutNotice(settings.EnableAvancedSelectionArmy());
  toggleDeselectVillagersWhenSendToWork->SetOnWithoutNotice(settings.DeselectVillagersWhenSendToWork());
  toggleDeselectArmyWhenSendToAnyAction->SetOnWithoutNotice(settings.DeselectArmyWhenSendToAnyAction());
}

void PanelGameSettings::OnStart() {
  // A flag's position is its locale: the third sprite gets locale 2, so the sprites must stand in
  // the order of the locales.
  for (int locale = 0; const Sprite& flag : arraySpritesIdiom) {
    Instantiate(prefabToggleSelectIdiom, {.parent = transformContainerTogglesSelectIdiom})
        .Setup(flag, locale++, *refToggleGroupSelectIdiom);
  }
}

void PanelGameSettings::OnDisable() {
  // The settings object may be gone by the time the panel is disabled; then nothing is stored.
  if (GameSettings::Instance) GameSettings::Instance->SavePlayerPrefs();
}

void PanelGameSettings::SetSliderSFXVolumeValue(float value) {
  // The volume is set before the click is played, so the new value is already in force when the
  // sound starts.
  GameSettings::Instance->SetSFXMasterVolume(value);
  CanvasSoundManager::Instance->PlaySoundClick();
}

void PanelGameSettings::SetSliderMusicVolumeValue(float value) {
  GameSettings::Instance->SetMusicMasterVolume(value);
  CanvasSoundManager::Instance->PlaySoundClick();
}

void PanelGameSettings::SetSliderCameraSensibilityValue(float value) {
  GameSettings::Instance->SetCameraSensibility(value);
  CanvasSoundManager::Instance->PlaySoundClick();
}

}  // namespace varnokast
