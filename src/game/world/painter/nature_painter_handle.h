#pragma once

#include "game/world/nature/nature_resource_type.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

class RingRenderer;
class SOBiomeType;
class SOBiomeTypeCategory;
class SOBuildingPainterCategory;
class SONatureMapData;
class SONaturePainterCategory;
class UiSlider;
struct Finger;

/// The map painter: opens a record into the two nature grids, paints them with a round brush where the player taps, and
/// saves them back into the record, in memory.
class NaturePainterHandle : public Component {
 public:
  static inline Published<NaturePainterHandle> Instance;

  std::vector<Ref<SOBiomeTypeCategory>> arraySoBiomeTypeCategories;
  std::vector<Ref<SONaturePainterCategory>> arraySoNaturePainterCategories;
  std::vector<Ref<SOBuildingPainterCategory>> arraySoBuildingPainterCategory;
  /// A record has been opened.
  Event<> OnNaturePainterActived;
  /// The biome chosen last, if any.
  Ref<const SOBiomeType> actualSoBiomeType;

  /// Keeps the record's town centres unless some have been placed.
  void SaveNatureMapData();
  /// Back to the home screen, without saving.
  void Exit();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnFingerUpdate(const Finger& finger);
  void OnFingerTap(const Finger& finger);
  void SetBrushSize(float size);
  float BrushRadius() const { return brushMaxSize * brushSize; }
  void Paint();
  static void PaintCell(Vec2i cell, NatureResourceType type);

  Ref<SceneObject> transformContainerBuildingsCreated;
  float brushMaxSize = 10;  ///< metres of radius
  LocalizedText localizedStringMapSaved;
  Ref<UiSlider> sliderBrushSize;
  Ref<RingRenderer> discBrush;

  Ref<SONatureMapData> soNatureMapDataToEdit;
  Vec3 pointOverFloor;
  float brushSize = 0;

  AUTHORED(NaturePainterHandle, Component,
           (arraySoBiomeTypeCategories, arraySoNaturePainterCategories, arraySoBuildingPainterCategory,
            OnNaturePainterActived, transformContainerBuildingsCreated, brushMaxSize, localizedStringMapSaved,
            sliderBrushSize, discBrush, SaveNatureMapData, Exit))
};

}  // namespace varnokast
