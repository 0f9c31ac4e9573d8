/*
 * Holds the authored data behind the painter's menus: categories of biomes, nature types and
 * buildings, each with a localized name and lists of what it offers. `ContainerButtonsToPaint`
 * turns the entries of a category into buttons, in the order of its lists.
 */
#pragma once

// The painter's menus.

#include "game/world/map/so_nature_map_data.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class SOBuildingType;

class SOBiomeType : public Asset {
 public:
  LocalizedText biomeTypeName;
  // Compared with the ground's biome to mark the chosen button, and written into the record on
  // saving.
  NatureBiomeType natureBiomeType = NatureBiomeType::Taiga;

  AUTHORED(SOBiomeType, Asset, (biomeTypeName, natureBiomeType))
};

/// Only its name is shown: nothing paints terrain layers.
class SOBrushToPaintTerrainLayer : public Asset {
 public:
  LocalizedText layerName;
  BrushTypeToPaintTerrainLayer brushTypeToPaintTerrainLayer = BrushTypeToPaintTerrainLayer::Brush1;

  AUTHORED(SOBrushToPaintTerrainLayer, Asset, (layerName, brushTypeToPaintTerrainLayer))
};

class SOBiomeTypeCategory : public Asset {
 public:
  LocalizedText categoryName;
  std::vector<Ref<SOBiomeType>> arraySoBiomeTypes;
  // Their buttons come after those of the biomes, in the same container.
  std::vector<Ref<SOBrushToPaintTerrainLayer>> arraySOBrushToPaintTerrainLayer;

  AUTHORED(SOBiomeTypeCategory, Asset, (categoryName, arraySoBiomeTypes, arraySOBrushToPaintTerrainLayer))
};

class SONaturePainterCategory : public Asset {
 public:
  LocalizedText categoryName;
  // The order matters beyond the layout: kinds that share a name are numbered by their place in
  // this list.
  std::vector<NatureResourceType> arrayNatureResourceTypesOfCategory;

  AUTHORED(SONaturePainterCategory, Asset, (categoryName, arrayNatureResourceTypesOfCategory))
};

class SOBuildingPainterCategory : public Asset {
 public:
  LocalizedText categoryName;
  std::vector<Ref<SOBuildingType>> arrayBuildingTypesOfCategory;

  AUTHORED(SOBuildingPainterCategory, Asset, (categoryName, arrayBuildingTypesOfCategory))
};

}  // namespace varnokast
