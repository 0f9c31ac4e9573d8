#pragma once

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class ButtonSelectBuildingToCustomization;
class ButtonSelectUnitToCustomization;
class SOEmpire;
class SOUnitCreateCost;
class TransitionAnimation;
class UiToggle;

/// Where the player dresses one empire: its units' cosmetics, its captain and its colour, in four sections.
class PanelEmpireCustomization : public PanelUI<PanelEmpireCustomization> {
 public:
  const Ref<SOEmpire>& SoEmpireSelectedToCustomize() const { return soEmpireSelectedToCustomize; }
  uint8_t EmpireIdSelectedToCustomize() const;
  /// How the player's record dresses the empire, with what the empire cannot wear in its defaults; none while there is
  /// no record.
  std::optional<WrapperEmpireCosmetics> CosmeticsOfEmpireSelected() const;

  /// From the empire list: opens the screen on that empire, behind a fade.
  void Setup(const Ref<SOEmpire>& empire);
  /// Under the fade in: the empire list gives way to this screen.
  void ShowEmpireCustomization();
  /// Under the fade out: back to the empire list.
  void ReturnToListEmpires();
  void OnToggleShowEmpireUnits();
  void OnToggleShowEmpireBuildings();
  void OnToggleShowEmpireStandarte();
  void OnToggleShowEmpireColor();
  void EnableTogglesCustomizationSections(int index);
  /// Sends what is pending, and goes back to the empire list once the services have taken it.
  void ButtonBack();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlayTransitionToListEmpires();
  /// The 3D preview's scenery, shown while the screen is.
  static Ref<SceneObject> PreviewView();

  Ref<SOEmpire> soEmpireSelectedToCustomize;
  std::vector<Ref<UiToggle>> arrayTogglesCustomizationSections;
  Ref<Panel> panelUnits;
  Ref<Panel> panelBuildings;
  Ref<Panel> panelStandarte;
  Ref<Panel> panelColor;
  Ref<TransitionAnimation> transitionAnimationFromListEmpiresToEmpireCustomization;
  Ref<TransitionAnimation> transitionAnimationFromEmpireCustomizationToListEmpires;

  AUTHORED(PanelEmpireCustomization, PanelUI,
           (arrayTogglesCustomizationSections, panelUnits, panelBuildings, panelStandarte, panelColor,
            transitionAnimationFromListEmpiresToEmpireCustomization,
            transitionAnimationFromEmpireCustomizationToListEmpires, OnToggleShowEmpireUnits,
            OnToggleShowEmpireBuildings, OnToggleShowEmpireStandarte, OnToggleShowEmpireColor, ButtonBack,
            ShowEmpireCustomization, ReturnToListEmpires))
};

/// The unit section: a button for each unit of the empire, the level toggles and the captain toggle.
class PanelEmpireUnitsCustomization : public PanelUI<PanelEmpireUnitsCustomization> {
 public:
  void ShowUnitsOfEmpireSelectedToCustomization() {
    StartSequence(CouWaitUntilPreviewObject3DCustomizationIsEnabled());
  }
  void SetupQuantityLevels(int count);
  void ActivateToggleRelativeToActualUnitLevel(int level);
  /// A level toggle's action.
  void SetUnitLevel(int level);
  void OnToggleLevel(bool on);
  /// The captain toggle's action: only turning it on chooses.
  void OnToggleCaptain(bool on);
  void SetUnitSelectedAsCaptain();
  void UpdateStatusToggleUnitCaptain(const SOUnitCreateCost& unit);
  void ClearUnitsEmpireToCustomize();
  const std::vector<Ref<ButtonSelectUnitToCustomization>>& Buttons() const { return listSoUnitCreateCost; }

 private:
  void OnEnable() override { ShowUnitsOfEmpireSelectedToCustomization(); }
  Sequence CouWaitUntilPreviewObject3DCustomizationIsEnabled();
  Sequence CouSelectDefaultUnitWhenCustomizationToUnitsIsOpen(Ref<ButtonSelectUnitToCustomization> button);

  Ref<ButtonSelectUnitToCustomization> prefabButtonSelectUnitToCustomization;
  std::vector<Ref<UiToggle>> arrayTogglesUnitLevels;
  Ref<UiToggle> toggleUnitCaptain;
  Ref<SceneObject> transformContainerEmpireUnits;
  std::vector<Ref<ButtonSelectUnitToCustomization>> listSoUnitCreateCost;

  AUTHORED(PanelEmpireUnitsCustomization, PanelUI,
           (prefabButtonSelectUnitToCustomization, arrayTogglesUnitLevels, toggleUnitCaptain,
            transformContainerEmpireUnits, SetUnitLevel, OnToggleLevel, OnToggleCaptain, SetUnitSelectedAsCaptain))
};

/// The building section: a button for each building of the empire.
class PanelEmpireBuildingsCustomization : public PanelUI<PanelEmpireBuildingsCustomization> {
 public:
  void ClearBuildingsEmpireToCustomize();

 private:
  void OnEnable() override;

  Ref<ButtonSelectBuildingToCustomization> prefabButtonSelectBuildingToCustomization;
  Ref<SceneObject> transformContainerEmpireBuildings;

  AUTHORED(PanelEmpireBuildingsCustomization, PanelUI,
           (prefabButtonSelectBuildingToCustomization, transformContainerEmpireBuildings))
};

class PanelEmpireStandarteCustomization : public PanelUI<PanelEmpireStandarteCustomization> {
  AUTHORED(PanelEmpireStandarteCustomization, PanelUI, ())
};

class PanelEmpireColorCustomization : public PanelUI<PanelEmpireColorCustomization> {
  AUTHORED(PanelEmpireColorCustomization, PanelUI, ())
};

}  // namespace varnokast
