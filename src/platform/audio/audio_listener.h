#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// The ears, usually on the camera. The one enabled last hears; without one, no sound has a place.
class AudioListener : public Component {
  void OnEnable() override;

  AUTHORED(AudioListener, Component, ())
};

}  // namespace varnokast
