#pragma once

// The palette's buttons for biomes, terrain brushes and nature types.

#include <span>

#include "game/world/nature/nature_resource_type.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBiomeType;
class SOBrushToPaintTerrainLayer;

class ButtonBiomeType : public Component {
 public:
  void Setup(const SOBiomeType& biome);
  void OnSelectBiomeType();

 private:
  /// Marks the button of the ground's biome.
  void ShowChosen();

  Ref<const SOBiomeType> soBiomeType;

  AUTHORED(ButtonBiomeType, Component, (OnSelectBiomeType))
};

class ButtonBrushToPaintTerrainLayer : public Component {
 public:
  void Setup(const SOBrushToPaintTerrainLayer& brush);

  AUTHORED(ButtonBrushToPaintTerrainLayer, Component, ())
};

/// A toggle that adds its type to the brush.
class ButtonNatureResourceTypeToPaint : public Component {
 public:
  static inline PerRuntime<std::vector<NatureResourceType>> listNatureResourceTypesSelectedToPaint;

  /// One of the selected types; `None`, which erases, when there is none.
  static NatureResourceType GetRandomNatureResourceTypeToPaint();

  /// Labelled with the kind's short name, and with its number among the kinds of the palette that share that name.
  void Setup(NatureResourceType type, std::span<const NatureResourceType> palette = {});
  /// "Tree 3" for the third of the palette's taiga trees; "Gold" for the only gold.
  static std::string ShortName(NatureResourceType type, std::span<const NatureResourceType> palette);
  void Select();
  void Deselect();

 private:
  void OnToggled(bool on) { on ? Select() : Deselect(); }

  NatureResourceType natureResourceType = NatureResourceType::None;

  AUTHORED(ButtonNatureResourceTypeToPaint, Component, (OnToggled))
};

}  // namespace varnokast
