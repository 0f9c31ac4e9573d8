#pragma once

#include "game/world/map/grid_xz.h"
#include "game/world/nature/nature_resource_type.h"
#include "game/world/nature/perlin_noise_layer.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class SONatureMapData;

struct WraperPerlinNoiseLayerNatureDecoration {
  float thresholdMinToSet = 0;  ///< exclusive, as is the maximum
  float thresholdMaxToSet = 0;
  NatureResourceType natureResourceType = NatureResourceType::None;
  PerlinNoiseLayer perlinNoiseLayer;

  RECORD(WraperPerlinNoiseLayerNatureDecoration,
         (thresholdMinToSet, thresholdMaxToSet, natureResourceType, perlinNoiseLayer))
};

/// The grid of grass, flowers, rocks and rivers. Every peer builds its own from the same map record.
class GridmapNatureDecoration : public NetworkBehaviour {
 public:
  static constexpr int kCreationOrder = -50;
  static inline Published<GridmapNatureDecoration> Instance;

  /// What `GenerateNatureDecoration` builds from. Without one it uses the noise layers.
  Ref<SONatureMapData> soNatureMapData;

  GridXZ<NatureResourceType>& RefGridMapDecorationValues() { return refGridMapDecorationValues; }
  bool NatureDecorationGenerated() const { return natureDecorationGenerated; }

  /// Writes over the grid without clearing it first.
  void GenerateNatureDecoration();

  /// What the ground and the rocks look like: the record's biome, until the painter chooses another.
  NatureBiomeType Biome() const { return biome; }
  void SetMateriaNatureFloorUsingNatureBiomeType(NatureBiomeType next) { biome = next; }

  /// Removes the decoration that may be cleared.
  void ClearNatureDecorationInBounds(const Bounds& bounds);
  /// Whether an obstacle lies under the box.
  bool GetIfAnyResourceIsInBounds(const Bounds& bounds);
  /// Whether one of the cells holds an obstacle.
  bool GetAnyDecorationInListPositions(std::span<const Vec2i> cells) const;

 private:
  void OnCreate() override { Instance = this; }
  void GenerateFromNoise();

  std::vector<WraperPerlinNoiseLayerNatureDecoration> arrayWraperPerlinNoiseLayerNatureDecorations;

  GridXZ<NatureResourceType> refGridMapDecorationValues;
  std::vector<Vec2i> listToGetDecorationInBounds;
  NatureBiomeType biome = NatureBiomeType::Taiga;
  bool natureDecorationGenerated = false;

  AUTHORED(GridmapNatureDecoration, NetworkBehaviour, (soNatureMapData, arrayWraperPerlinNoiseLayerNatureDecorations))
};

}  // namespace varnokast
