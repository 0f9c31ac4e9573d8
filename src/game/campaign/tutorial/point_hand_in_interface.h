#pragma once

#include <optional>

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

/// While enabled, the hint hand presses an element of the interface whenever it is shown, and otherwise plays its
/// gesture at its spot in the world, where the scene has put what the element stands for.
class PointHandInInterface : public Component {
 protected:
  /// Where the element stands, in the points of the selected-building panel's canvas, while it is shown.
  virtual std::optional<Vec3> ElementShown() const = 0;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  int spot = 0;  ///< of the hand, in the world
  int spotInInterface = 9;  ///< the hand's spot under its own camera, whose picture the interface shows
  float rotationOverElement = 135;  ///< degrees
  Ref<ScriptableEventInt> seHandIndicationInWorld;  ///< the gesture at `spot`
  bool handInInterface = false;

  AUTHORED(PointHandInInterface, Component, (spot, spotInInterface, rotationOverElement, seHandIndicationInWorld))
};

}  // namespace varnokast
