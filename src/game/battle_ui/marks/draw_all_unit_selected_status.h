#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Draws the rings under the selected units: solid, dashed for those that act, and a wider one in the team's colour
/// for those in the attack stance.
class DrawAllUnitSelectedStatus : public Component {
 private:
  void OnStart() override { StartSequence(CouTakeTeamColor()); }
  void OnLateUpdate() override;
  Sequence CouTakeTeamColor();

  float animationOffsetSpeed = 1;  ///< dashes a second
  float offsetAnimation = 0;
  std::optional<Color> colorAttackStatus;  ///< nothing is drawn until it is known

  AUTHORED(DrawAllUnitSelectedStatus, Component, (animationOffsetSpeed))
};

}  // namespace varnokast
