#pragma once

#include "platform/render/graphics.h"
#include "platform/scene/component.h"

namespace varnokast {

struct RenderGameViewSettings {
  float renderScale = 0.5f;

  RECORD(RenderGameViewSettings, (renderScale))
};

/// While enabled, has the cameras draw the world at a fraction of the screen's resolution. The interface stays sharp.
class RenderGameViewFeature : public Component {
 public:
  RenderGameViewSettings refRenderGameViewSettings;

 private:
  void OnEnable() override { Apply(refRenderGameViewSettings.renderScale); }
  void OnDisable() override { Apply(1); }

  static void Apply(float scale) {
    if (Graphics* graphics = Graphics::Find()) graphics->renderScale = scale;
  }

  AUTHORED(RenderGameViewFeature, Component, (refRenderGameViewSettings))
};

}  // namespace varnokast
