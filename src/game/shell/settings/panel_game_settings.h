/*
 * Links the controls of the settings screen to `GameSettings`: the public setters carry values
 * from the controls to it, and the private references let the panel show its values. The panel
 * keeps no copy of a setting. The setters use the `GameSettings` instance without a check, so it
 * has to exist while the controls can be used.
 */
#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/shell/game_settings.h"
#include "platform/ui/sprite.h"

namespace varnokast {

// Declarations are enough for the `Ref` members; the source file includes what it needs to use
// them.
class ToggleSelectIdiom;
class UiSlider;
class UiToggle;
class UiToggleGroup;

/// The player's settings, at home and in battle. A change applies at once, and is stored when the panel closes.
class PanelGameSettings : public PanelUI<PanelGameSettings> {
 public:
  // The slider setters also play a click, so they need `CanvasSoundManager` as well.
  void SetSliderSFXVolumeValue(float value);
  void SetSliderMusicVolumeValue(float value);
  void SetSliderCameraSensibilityValue(float value);
  void SetDoubleTouchToMoveAttack(bool on) { GameSettings::Instance->SetDoubleTouchToAttackEnabled(on); }
  void SetSelectVillagerMoreNearToBuild(bool on) { GameSettings::Instance->SetSelectVillagerMoreNearToBuild(on); }
  void SetEnableAvancedSelectionVillagers(bool on) { GameSettings::Instance->SetEnableAvancedSelectionVillagers(on); }
  void SetEnableAvancedSelectionArmy(bool on) { GameSettings::Instance->SetEnableAvancedSelectionArmy(on); }
  void SetDeselectVillagersWhenSendToWork(bool on) { GameSettings::Instance->SetDeselectVillagersWhenSendToWork(on); }
  void SetDeselectArmyWhenSendToAnyAction(bool on) { GameSettings::Instance->SetDeselectArmyWhenSendToAnyAction(on); }

 private:
  // Runs at each enabling, so a setting changed elsewhere in the meantime is shown correctly.
  void OnEnable() override;
  // Building the flags belongs here and not in `OnEnable`, where each opening would add another
  // set.
  void OnStart() override;
  void OnDisable() override;

  // `OnEnable` writes to every slider and toggle from here to
  // `toggleDeselectArmyWhenSendToAnyAction`, so content must fill them all in. A new setting needs
  // a control here, a setter, a line in `OnEnable` and its names in `AUTHORED`.
  Ref<UiSlider> sliderSFXVolume;
  Ref<UiSlider> sliderMusicVolume;
  Ref<UiSlider> sliderCameraSensibility;
  Ref<UiToggle> toggleDoubleTouchToMoveAttack;
  Ref<UiToggle> toggleSelectVillagerMoreNearToBuild;
  Ref<UiToggle> toggleEnableAvancedSelectionVillagers;
  Ref<UiToggle> toggleEnableAvancedSelectionArmy;
  Ref<UiToggle> toggleDeselectVillagersWhenSendToWork;
  Ref<UiToggle> toggleDeselectArmyWhenSendToAnyAction;
  // Copied once for each entry of `arraySpritesIdiom`, under the container below.
  Ref<ToggleSelectIdiom> prefabToggleSelectIdiom;
  Ref<SceneObject> transformContainerTogglesSelectIdiom;
  // Inserting a flag in the middle shifts the locale of those after it.
  std::vector<Sprite> arraySpritesIdiom;  ///< by locale
  Ref<UiToggleGroup> refToggleGroupSelectIdiom;

  AUTHORED(PanelGameSettings, PanelUI,
           (sliderSFXVolume, sliderMusicVolume, sliderCameraSensibility, toggleDoubleTouchToMoveAttack,
            toggleSelectVillagerMoreNearToBuild, toggleEnableAvancedSelectionVillagers,
            toggleEnableAvancedSelectionArmy, toggleDeselectVillagersWhenSendToWork,
            toggleDeselectArmyWhenSendToAnyAction, prefabToggleSelectIdiom, transformContainerTogglesSelectIdiom,
            arraySpritesIdiom, refToggleGroupSelectIdiom, SetSliderSFXVolumeValue, SetSliderMusicVolumeValue,
            SetSliderCameraSensibilityValue, SetDoubleTouchToMoveAttack, SetSelectVillagerMoreNearToBuild,
            SetEnableAvancedSelectionVillagers, SetEnableAvancedSelectionArmy, SetDeselectVillagersWhenSendToWork,
            SetDeselectArmyWhenSendToAnyAction))
};

}  // namespace varnokast
