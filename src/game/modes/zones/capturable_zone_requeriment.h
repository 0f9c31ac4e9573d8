#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOUnitType;

/// Keeps a zone closed until it is fulfilled.
class CapturableZoneRequeriment : public Component {
 public:
  bool RequerimentFulFilled = false;

 protected:
  CapturableZoneRequeriment() = default;

  AUTHORED(CapturableZoneRequeriment, Component, ())
};

/// Fulfilled while one player has a unit of every listed type near, or any unit when none is listed.
class CapturableZoneRequerimentCollisionWithUnitType : public CapturableZoneRequeriment {
 private:
  void OnUpdate() override;

  PlayerIdCountOwnerAction playerIdCountOwner = PlayerIdCountOwnerAction::Player0;
  std::vector<Ref<SOUnitType>> arraySoUnitType;
  LayerMask layerMaskCollision;
  float sphereRadius = 4;  ///< metres

  AUTHORED(CapturableZoneRequerimentCollisionWithUnitType, CapturableZoneRequeriment,
           (playerIdCountOwner, arraySoUnitType, layerMaskCollision, sphereRadius))
};

}  // namespace varnokast
