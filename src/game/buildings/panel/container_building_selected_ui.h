#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"
#include "game/core/singleton.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class AnimateRectTransformY;
class Building;
class ButtonCreateNewUnitUI;
class ButtonMarketUI;
class ButtonResearchTechnologyUI;
class UiButton;
class UiRect;
class UiText;

/// The command panel of the selected buildings: what they can produce, research and trade.
class ContainerBuildingSelectedUI : public Singleton<ContainerBuildingSelectedUI> {
 public:
  /// Rebuilds the panel. It does so again by itself when the building is finished or its research list shrinks.
  void SetBuildingSelected(Building& building);
  /// Asks first.
  void DestroyBuildingSelected();
  /// In the points of the panel's canvas.
  Vec3 GetRectTransformPositionOfUnitBattleButton(int indexChildUnit) const;
  /// Where an element of the interface stands, in the points of the panel's canvas.
  Vec3 PositionInMainCanvas(const UiRect& element) const;
  /// Whether the panel holds that unit button, shown.
  bool HasUnitBattleButton(int indexChildUnit) const;
  /// Empty while none is.
  Ref<Building> BuildingSelected() const { return refBuildingSelected; }

  /// After the unit buttons.
  template <class T>
  T& AddAdditionalButton(const Ref<T>& prefab) {
    return Instantiate(prefab, {.parent = transformContainerCreateUnits});
  }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnBuildingSelected(uint16_t buildingBattleId);
  void OnBuildingDeselected();
  void DisableTechnologiesResearch() { canResearchTechnologies = false; }

  void Follow(Ref<Building> building);
  void Rebuild();
  void AddUnitButtons(Building& building);
  void AddTechnologyButtons(Building& building);

  Ref<AnimateRectTransformY> refAnimateRectTransformY;
  Ref<ButtonCreateNewUnitUI> prefabButtonCreateNewUnitUI;
  Ref<ButtonResearchTechnologyUI> prefabButtonResearchTechnologyUI;
  Ref<ButtonMarketUI> prefabButtonMarketUI;
  Ref<ScriptableEventEmpty> seDisableTechnologiesResearch;
  Ref<UiButton> buttonBuildingFlag;
  // The parent of each is its section.
  Ref<SceneObject> transformContainerCreateUnits;
  Ref<SceneObject> transformContainerCreateTechnologies;
  Ref<SceneObject> goButtonDestroyBuilding;
  Ref<UiText> textBuildingName;
  Ref<SceneObject> goTitleUnits;
  Ref<SceneObject> goTitleTechnolgies;
  LocalizedText localizedStringSureDestroyBuilding;
  LocalizedText localizedStringUnderConstruction{"hud.building_under_construction"};
  Ref<UiRect> refMainCanvas;
  Ref<ScriptableValueBool> svContainerBuildingSelectedUICanShowUnitToCreate;
  Ref<ScriptableValueBool> svContainerBuildingSelectedUICanShowTechnologiesToResearch;

  Ref<Building> refBuildingSelected;
  bool canResearchTechnologies = true;

  AUTHORED(ContainerBuildingSelectedUI, Singleton,
           (refAnimateRectTransformY, prefabButtonCreateNewUnitUI, prefabButtonResearchTechnologyUI,
            prefabButtonMarketUI, seDisableTechnologiesResearch, buttonBuildingFlag, transformContainerCreateUnits,
            transformContainerCreateTechnologies, goButtonDestroyBuilding, textBuildingName, goTitleUnits,
            goTitleTechnolgies, localizedStringSureDestroyBuilding, localizedStringUnderConstruction, refMainCanvas,
            svContainerBuildingSelectedUICanShowUnitToCreate,
            svContainerBuildingSelectedUICanShowTechnologiesToResearch, DestroyBuildingSelected))
};

}  // namespace varnokast
