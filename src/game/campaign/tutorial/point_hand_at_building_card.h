#pragma once

#include "game/campaign/tutorial/point_hand_in_interface.h"

namespace varnokast {

class SOBuildingCreateCost;

/// The hand presses the build menu's card of one building while the menu shows it.
class PointHandAtBuildingCard : public PointHandInInterface {
 private:
  std::optional<Vec3> ElementShown() const override;

  Ref<SOBuildingCreateCost> soBuildingCreateCost;

  AUTHORED(PointHandAtBuildingCard, PointHandInInterface, (soBuildingCreateCost))
};

}  // namespace varnokast
