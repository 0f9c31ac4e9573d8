#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace varnokast {

/// Acts on its element and all beneath it, for as long as it is enabled.
class UiGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  /// When false, touches pass through.
  bool takesTouches = true;

  Tween FadeTo(float target, float seconds);

  AUTHORED(UiGroup, Component, (alpha, interactable, takesTouches))
};

}  // namespace varnokast
