#pragma once

#include "game/world/map/grid_xz.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/base/ordered.h"
#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"

namespace varnokast {

/// The map id that stands for no map.
inline constexpr uint16_t kNoNatureMapId = 0xFFFF;

struct WrapperNatureMapDataCell {
  NatureResourceType natureResourceType = NatureResourceType::None;
  uint16_t indexCell = 0;

  bool operator==(const WrapperNatureMapDataCell&) const = default;
};

/// Throws for a cell outside the grid.
void WriteCells(std::span<const WrapperNatureMapDataCell> cells, GridXZ<NatureResourceType>& grid);

enum class BrushTypeToPaintTerrainLayer : uint8_t { Brush1, Brush2, Brush3, Brush4, Brush5, Brush6, Brush7, Brush8 };
DESCRIBE_ENUM(BrushTypeToPaintTerrainLayer, Brush1, Brush2, Brush3, Brush4, Brush5, Brush6, Brush7, Brush8)

struct WrapperDataCellBrushToPaintTerrainLayer {
  uint16_t indexCell = 0;
  BrushTypeToPaintTerrainLayer brushTypeToPaintTerrainLayer = BrushTypeToPaintTerrainLayer::Brush1;
  int brushScale = 0;
  float brushRotation = 0;
};

/// A battle map. Only its id is ever sent: each peer builds its grids from its own copy. The painter edits one in
/// memory.
///
/// Content draws the map under `cells`, one character a cell, with the highest Z in the first line. `legend` gives each
/// character its types, and a cell takes one of them, the same on every peer.
class SONatureMapData : public Asset {
 public:
  /// Neither this nor `mapIcon` is shown anywhere: a player never picks a map, since matchmaking draws one and a stage
  /// or the painter brings its own. They name the map for whoever reads its file.
  std::string mapName;
  Sprite mapIcon;
  NatureBiomeType natureBiomeType = NatureBiomeType::Taiga;
  Color colorMinimap;
  std::vector<WrapperNatureMapDataCell> listNatureDataDecorations;
  std::vector<WrapperNatureMapDataCell> listNatureDataResources;
  std::vector<WrapperDataCellBrushToPaintTerrainLayer> listWrapperDataCellBrushToPaintTerrainLayer;
  std::vector<Vec2> listPositionsTownCenters;  ///< world X and Z, in slot order
  uint16_t id = kNoNatureMapId;  ///< given by the registry

  uint8_t QuantityPlayers() const { return static_cast<uint8_t>(listPositionsTownCenters.size()); }

  /// Empties the two cell lists and leaves the rest.
  void ResetData();
  void AddNatureDataDecoration(uint16_t index, NatureResourceType type);
  void AddNatureDataResources(uint16_t index, NatureResourceType type);
  void ClearAllTownCenters() { listPositionsTownCenters.clear(); }
  void AddTownCenter(float x, float z) { listPositionsTownCenters.emplace_back(x, z); }
  void AddBrushToPaintTerrainLayer(uint16_t index, BrushTypeToPaintTerrainLayer brush, float rotation, int scale);

 private:
  void OnLoaded() override;
  void ReadRow(std::string_view row, int z);

  OrderedMap<std::string, std::vector<NatureResourceType>> legend;
  Node cells;  ///< kept with its place in the file, to name the line of a fault

  AUTHORED(SONatureMapData, Asset,
           (mapName, mapIcon, natureBiomeType, colorMinimap, listPositionsTownCenters, legend, cells))
};

}  // namespace varnokast
