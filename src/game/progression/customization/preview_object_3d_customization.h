#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace varnokast {

class CosmeticEquipablesReferences;
struct Finger;
class FlexibleColorPicker;
class MeshRenderer;
class SOBuildingCreateCost;
class SOUnitCreateCost;
class UiButton;
class UnitVisualUpgradesController;

/// Shows one unit at a level, or one building, on a pivot with a camera that orbits it as a finger drags; and the
/// colour view, which lays out every building of the empire with the units that each trains in front of it.
class PreviewObject3DCustomization : public Component {
 public:
  static inline Published<PreviewObject3DCustomization> Instance;
  static constexpr float kUnitsAngle = 0.7853982f;

  uint8_t ActualLevelUnitInPreview() const { return actualLevelUnitInPreview; }
  const Ref<SOUnitCreateCost>& ActualSoUnitCreateCostInPreview() const { return actualSoUnitCreateCostInPreview; }
  const Ref<CosmeticEquipablesReferences>& RefCosmeticEquipablesReferences() const {
    return refCosmeticEquipablesReferences;
  }
  float CameraAngleOfView() const { return cameraAngleOfView; }

  /// In the container, or on the pivot when none is given. The unit already shown keeps its model and level.
  void SetupUnitToCustomizeCosmetics(const Ref<SOUnitCreateCost>& unit, uint8_t level,
                                     SceneObject* container = nullptr);
  void SetupBuildingToCustomizeCosmetics(const SOBuildingCreateCost& building, SceneObject* container = nullptr);
  void SetUnitLevelInLobbyPreview(uint8_t level);
  /// Every slot of the unit shown wears what the empire's record holds.
  void SetupInitialUnitCosmetics();
  void CleanAllBuildingAndUnitsToCustomizeColors();
  void SetupAllBuildingAndUnitsToCustomizeColors();
  void SetupContainerEnviromentPreviewBuildingUnit();
  void SetupContainerEnviromentPreviewEmpire();
  void ResetCameraAngleOfViewForUnits() { cameraAngleOfView = kUnitsAngle; }
  void ResetCameraAngleOfViewForBuildings() { cameraAngleOfView = -kUnitsAngle; }

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFingerUpdate(const Finger& finger);
  void RefreshCaptain() const;

  Ref<SceneObject> transformCamera;
  float velocityCameraFocus = 2;  ///< per second
  float cameraAngleOfView = kUnitsAngle;  ///< radians
  float rotationCameraSpeed = 15;
  Ref<SceneObject> goContainerEnviromentPreviewBuildingUnit;
  Ref<SceneObject> goContainerEnviromentPreviewEmpireColorCustomization;
  float zoomAmount = 3;
  /// The orbit's radius over the colour view.
  float zoomAmountColorView = 40;
  bool canRotateCamera = false;
  float horizontalOffset = 0;
  float verticalOffset = 0;
  bool rotationLocked = false;
  uint8_t actualLevelUnitInPreview = 0;
  Ref<SOUnitCreateCost> actualSoUnitCreateCostInPreview;
  Ref<CosmeticEquipablesReferences> refCosmeticEquipablesReferences;
  Ref<UnitVisualUpgradesController> refActualUnitVisualUpgradesController;
  std::vector<Ref<SceneObject>> arrayTransformBuildingContainer;

  AUTHORED(PreviewObject3DCustomization, Component,
           (transformCamera, velocityCameraFocus, rotationCameraSpeed, goContainerEnviromentPreviewBuildingUnit,
            goContainerEnviromentPreviewEmpireColorCustomization, zoomAmount, zoomAmountColorView,
            arrayTransformBuildingContainer))
};

/// Recolours everything in the colour view as the picker's colour changes.
class ChangeColorToAllUnitsAndBuildings : public Component {
 public:
  static inline Published<ChangeColorToAllUnitsAndBuildings> Instance;
  static constexpr std::string_view PropertyTeamColor = "_TeamColor";

  void OnColorChange(Color color);
  /// Every renderer on and beneath its object, inactive ones too.
  void GetAllMaterialsFromUnitsAndBuildings();
  /// Follows the picker's changes from now on.
  void Listen(FlexibleColorPicker& picker);
  /// Gives the picker the colour saved for the empire being customized.
  void SetColorFromPlayerDataCloud();
  size_t RenderersRecoloured() const { return hashSetMaterialsToChangeColor.size(); }

 private:
  void OnCreate() override;

  std::vector<Ref<MeshRenderer>> hashSetMaterialsToChangeColor;
  Ref<FlexibleColorPicker> refFlexibleColorPicker;
  /// What each renderer of the view is given on a change, over its own values.
  PropertyBlock materialPropertyBlockTeamColor;

  AUTHORED(ChangeColorToAllUnitsAndBuildings, Component, (refFlexibleColorPicker, OnColorChange))
};

/// A palette of swatches to pick a colour from.
class FlexibleColorPicker : public Component {
 public:
  Event<Color> onColorChange;

  Color GetColor() const { return color; }
  /// Raises the change.
  void SetColor(Color value);
  /// A swatch's action.
  void PickSwatch(int index);

 private:
  void OnStart() override;

  std::vector<Color> arraySwatches;
  Ref<SceneObject> transformContainerSwatches;
  Ref<UiButton> prefabSwatch;  ///< on an image
  Ref<SceneObject> goColorPreview;  ///< shows the colour
  Color color = kWhite;

  AUTHORED(FlexibleColorPicker, Component,
           (onColorChange, arraySwatches, transformContainerSwatches, prefabSwatch, goColorPreview, PickSwatch))
};

}  // namespace varnokast
