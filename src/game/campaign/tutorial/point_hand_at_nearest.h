#pragma once

#include "game/core/scriptable_event.h"
#include "game/world/nature/nature_resource_type.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBuildingType;

/// Shows the hint hand's tap on what lies where only the battle knows: the nearest resource of a kind, which a town
/// centre lays at random round itself, or the nearest building of a type, which the player placed himself or which is
/// left of the enemy's. It moves one of the hand's spots there first and brings the camera over it; with nothing found
/// the spot stays as it is.
class PointHandAtNearest : public Component {
 public:
  void PointHand();

 private:
  /// Where to look for it, this object's place.
  std::optional<Vec3> Target() const;

  NatureResourceType natureResourceType = NatureResourceType::None;
  Ref<SOBuildingType> soBuildingType;  ///< looked for when no resource kind is given
  bool ofLocalPlayer = true;  ///< whose building: his own, or another's
  float searchRadius = 40;  ///< metres
  float heightAboveTarget = 0.2f;  ///< metres, so that the hand shows over a tree or a roof
  int spot = 0;  ///< of the hand, moved to the target
  Ref<ScriptableEventInt> seHandIndicationPlayIndicationClickSimple;

  AUTHORED(PointHandAtNearest, Component,
           (natureResourceType, soBuildingType, ofLocalPlayer, searchRadius, heightAboveTarget, spot,
            seHandIndicationPlayIndicationClickSimple, PointHand))
};

}  // namespace varnokast
