#pragma once

#include <map>

#include "platform/scene/component.h"

namespace varnokast {

/// Friend and foe as one player sees them. His allies do not include himself.
struct LayerMaskWrapper {
  LayerMask layerMaskUnitsAlly;
  LayerMask layerMaskBuildingsAlly;
  LayerMask layerMaskBuildingsOwn;
  LayerMask layerMaskUnitsEnemy;
  LayerMask layerMaskBuildingsEnemy;
  LayerMask layerMaskUnitsToApplyDamage;
  LayerMask layerMaskBuildingsToApplyDamage;
  // Everybody's, for hits that spare nobody.
  LayerMask layerMaskUnitsToApplyDamageAlly;
  LayerMask layerMaskBuildingsToApplyDamageAlly;
};

class LayerMaskSetupForCollisions : public Component {
 public:
  static inline Published<LayerMaskSetupForCollisions> Instance;

  static Layer UnitLayerOf(uint8_t playerIdCount);
  static Layer BuildingLayerOf(uint8_t playerIdCount);

  /// It reflects the players who were there when it was first asked for.
  const LayerMaskWrapper& GetLayerMaskWrapper(uint8_t teamId, uint8_t playerIdCount);

 private:
  void OnCreate() override { Instance = this; }

  std::map<std::pair<uint8_t, uint8_t>, LayerMaskWrapper> wrappers;

  AUTHORED(LayerMaskSetupForCollisions, Component, ())
};

}  // namespace varnokast
