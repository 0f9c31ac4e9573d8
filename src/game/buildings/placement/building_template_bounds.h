#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBuildingCreateCost;

/// The ghost of a building that is being placed: its finished model and a dashed footprint, coloured by whether it
/// fits.
class BuildingTemplateBounds : public Component {
 public:
  void SetupTemplate(const SOBuildingCreateCost& cost);
  void SetPosition(Vec3 position);
  void SetCanBuild(bool canBuild);
  /// On the whole metres nearest to where it is shown.
  const Bounds& BoundTemplate() const { return boundTemplate; }

 private:
  void OnLateUpdate() override;

  float animationSpeed = 0.75f;  ///< dashes a second

  Bounds boundTemplate;
  Color colorCanBuild;
  float offsetAnimation = 0;

  AUTHORED(BuildingTemplateBounds, Component, (animationSpeed))
};

}  // namespace varnokast
