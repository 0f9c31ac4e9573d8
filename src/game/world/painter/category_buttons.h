/*
 * Three button classes, one for each kind of category, and the container that creates them from
 * prefabs. The container calls `Setup` on each new button before switching one on, since selecting
 * uses the category stored there.
 */
#pragma once

// The painter's row of categories. Choosing one fills the palette and leaves the brush an eraser.

#include "game/core/singleton.h"

namespace varnokast {

class LocalizedText;
class SOBiomeTypeCategory;
class SOBuildingPainterCategory;
class SONaturePainterCategory;
class UiToggleGroup;

class ButtonBiomeTypeCategory : public Component {
 public:
  // Must run before `OnSelectBiomeTypeCategory`, which dereferences the stored category.
  void Setup(const SOBiomeTypeCategory& category, UiToggleGroup& group);
  void OnSelectBiomeTypeCategory();

 private:
  // Empty until `Setup`, and const because the button only reads the category.
  Ref<const SOBiomeTypeCategory> soBiomeTypeCategory;

  AUTHORED(ButtonBiomeTypeCategory, Component, (OnSelectBiomeTypeCategory))
};

class ButtonNaturePainterCategory : public Component {
 public:
  void Setup(const SONaturePainterCategory& category, UiToggleGroup& group);
  void OnSelectPainterCategory();

 private:
  Ref<const SONaturePainterCategory> soNaturePainterCategory;

  AUTHORED(ButtonNaturePainterCategory, Component, (OnSelectPainterCategory))
};

// Follows the same pattern as the nature button, but its category fills the palette with
// buildings.
class ButtonBuildingPainterCategory : public Component {
 public:
  void Setup(const SOBuildingPainterCategory& category, UiToggleGroup& group);
  void OnSelectPainterCategory();

 private:
  Ref<const SOBuildingPainterCategory> soBuildingPainterCategory;

  AUTHORED(ButtonBuildingPainterCategory, Component, (OnSelectPainterCategory))
};

// Makes its buttons once, in `OnStart`, in the order biome, nature, building.
class ContainerButtonsNaturePainterCategory : public Singleton<ContainerButtonsNaturePainterCategory> {
 private:
  void OnStart() override;

  Ref<SceneObject> transformContainerButtonsNaturePainterCategory;
  // Handed to every button of all three kinds, so it must be assigned before start.
  Ref<UiToggleGroup> toggleGroup;
  Ref<ButtonBiomeTypeCategory> prefabButtonBiomeTypeCategory;
  Ref<ButtonNaturePainterCategory> prefabButtonNaturePainterCategory;
  Ref<ButtonBuildingPainterCategory> prefabButtonBuildingPainterCategory;

  AUTHORED(ContainerButtonsNaturePainterCategory, Singleton,
           (transformContainerButtonsNaturePainterCategory, toggleGroup, prefabButtonBiomeTypeCategory,
            prefabButtonNaturePainterCategory, prefabButtonBuildingPainterCategory))
};

}  // namespace varnokast
