#pragma once

#include "game/campaign/tutorial/point_hand_in_interface.h"

namespace varnokast {

class SOBuildingType;

/// The hand presses the first unit button of the selected building's panel while that building is of one type.
class PointHandAtUnitButton : public PointHandInInterface {
 private:
  std::optional<Vec3> ElementShown() const override;

  Ref<SOBuildingType> soBuildingType;

  AUTHORED(PointHandAtUnitButton, PointHandInInterface, (soBuildingType))
};

}  // namespace varnokast
