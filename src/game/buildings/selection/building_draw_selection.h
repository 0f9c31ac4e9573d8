#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Building;

/// While its building is selected, outlines the footprint and draws the way to the rally point.
class BuildingDrawSelection : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  float animationSpeed = 0.75f;  ///< dashes a second

  Ref<Building> refBuilding;
  float offsetAnimation = 0;

  AUTHORED(BuildingDrawSelection, Component, (animationSpeed))
};

}  // namespace varnokast
