#pragma once

#include "game/world/nature/nature_resource_type.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace varnokast {

class Model;

/// Draws the ground, in square fragments, with the colours of its biome spread over a broad field of noise.
class GridMapHeight : public Component {
 public:
  static inline Published<GridMapHeight> Instance;

  Ref<Model> meshFloorFragment;
  Ref<Material> materialFloorFragment;  ///< gets the noise as "_Height"
  std::map<NatureBiomeType, PropertyBlock> biomeLooks;
  float noiseSize = 1;  ///< features across the world
  float heightMultiplier = 5;

  /// At the height of the noise. The ground that is played on is flat.
  Vec3 GetWorldPosition(Vec3 position) const {
    return FromXZ(XZ(position), HeightAt(XZ(position) / kWorldSide) * heightMultiplier);
  }

 private:
  static constexpr float kWorldSide = 160;

  void OnCreate() override;
  void OnUpdate() override;
  float HeightAt(Vec2 fraction) const { return Noise(fraction.x * noiseSize, fraction.y * noiseSize); }

  AUTHORED(GridMapHeight, Component,
           (meshFloorFragment, materialFloorFragment, biomeLooks, noiseSize, heightMultiplier))
};

}  // namespace varnokast
