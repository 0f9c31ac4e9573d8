/*
 * Fills the decoration grid from a map record or from noise layers, then answers queries on it and
 * clears parts of it by box. What a cell's type allows, being cleared or being an obstacle, comes
 * from the shared dictionary of nature types.
 */
#include "game/world/nature/gridmap_nature_decoration.h"

#include "game/world/map/so_nature_map_data.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"

namespace varnokast {

void GridmapNatureDecoration::GenerateNatureDecoration() {
  if (soNatureMapData) {
    biome = soNatureMapData->natureBiomeType;
    WriteCells(soNatureMapData->listNatureDataDecorations, refGridMapDecorationValues);
  } else {
    GenerateFromNoise();
  }
  // Set last, so whoever sees the flag finds the grid already written.
  natureDecorationGenerated = true;
}

void GridmapNatureDecoration::GenerateFromNoise() {
  refGridMapDecorationValues.ForEachCell([&](int x, int z, NatureResourceType) {
    // Every layer is tried, so the last one that matches wins. A cell that no layer matches keeps
    // its old value.
    for (const WraperPerlinNoiseLayerNatureDecoration& layer : arrayWraperPerlinNoiseLayerNatureDecorations) {
      const float value = layer.perlinNoiseLayer.GetValueAtWorldPosition(x, z);
      // With thresholds 0.4 and 0.6, a value of 0.5 matches but 0.6 does not. Equal thresholds
      // match nothing.
      if (value > layer.thresholdMinToSet && value < layer.thresholdMaxToSet) {
        refGridMapDecorationValues.SetValueUsingGridPosition(x, z, layer.natureResourceType);
      }
    }
  });
}

void GridmapNatureDecoration::ClearNatureDecorationInBounds(const Bounds& bounds) {
  for (const Vec2i& cell : refGridMapDecorationValues.GetCellsGridPositionsInBounds(bounds)) {
    const auto* entry = DictionarySOWrapperNatureResourceTypeToDraw::Instance->Find(
        refGridMapDecorationValues.GetCellValueUsingGridPosition(cell.x, cell.y));
    // `Find` gives null for an unlisted type, and such a cell is left alone.
    if (entry && entry->properties->canBeCleared) {
      refGridMapDecorationValues.SetValueUsingGridPosition(cell.x, cell.y, NatureResourceType::None);
    }
  }
}

bool GridmapNatureDecoration::GetIfAnyResourceIsInBounds(const Bounds& bounds) {
  // The list is a member reused between calls, so cells of the previous box must go first.
  listToGetDecorationInBounds.clear();
  refGridMapDecorationValues.GetCellsGridPositionsInBounds(listToGetDecorationInBounds, bounds);
  return GetAnyDecorationInListPositions(listToGetDecorationInBounds);
}

bool GridmapNatureDecoration::GetAnyDecorationInListPositions(std::span<const Vec2i> cells) const {
  return std::ranges::any_of(cells, [&](Vec2i cell) {
    const NatureResourceType type = refGridMapDecorationValues.GetCellValueUsingGridPosition(cell.x, cell.y);
    // Unlike `Find`, `Item` throws for an unlisted type. The search stops at the first obstacle.
    return DictionarySOWrapperNatureResourceTypeToDraw::Instance->Item(type).isObstacle;
  });
}

}  // namespace varnokast
