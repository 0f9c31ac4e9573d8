#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// While enabled, lets the local player see around its object.
class UnitClearFogWar : public Component {
 public:
  /// Raised when it enters another square metre.
  Event<> OnUnitClearFogWar;

  uint8_t VisionRange() const { return visionRange; }
  void SetVisionRange(uint8_t metres);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  uint8_t visionRange = 0;
  std::optional<Vec2i> previousPosition;  ///< as the fog last heard of it

  AUTHORED(UnitClearFogWar, Component, (visionRange, OnUnitClearFogWar))
};

}  // namespace varnokast
