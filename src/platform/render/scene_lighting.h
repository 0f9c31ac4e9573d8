#pragma once

#include "platform/scene/component.h"

namespace varnokast {

struct Lighting {
  Vec3 sunAngles{48, 40, 0};  ///< the way the sunlight falls
  Color sunColor{0.62f, 0.56f, 0.44f};
  Color skyColor{0.58f, 0.62f, 0.70f};  ///< the ambient light from above
  Color groundColor{0.40f, 0.36f, 0.34f};  ///< and from below

  Color fogColor = kClear;  ///< its alpha is how much it hides at `fogEnd`
  float fogStart = 40;  ///< metres from the camera
  float fogEnd = 120;

  Color colorFilter;
  float exposure = 0;  ///< stops

  RECORD(Lighting, (sunAngles, sunColor, skyColor, groundColor, fogColor, fogStart, fogEnd, colorFilter, exposure))
};

/// The light, fog and colour grading of everything that cameras see, while it is enabled.
class SceneLighting : public Component {
 public:
  Lighting lighting;

  /// Of several, the one that was enabled first. Plain daylight where there is none.
  static Lighting Current() { return enabledLights->empty() ? Lighting() : enabledLights->front()->lighting; }

 private:
  void OnEnable() override { enabledLights->insert(this); }
  void OnDisable() override { enabledLights->erase(this); }

  static inline PerRuntime<OrderedSet<Ref<SceneLighting>>> enabledLights;

  AUTHORED(SceneLighting, Component, (lighting))
};

}  // namespace varnokast
