#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Camera;

/// Shows what a camera sees in its object's image. The camera draws only while that image is shown.
class CameraPicture : public Component {
 public:
  Ref<Camera> camera;
  Vec2i pixels{512};

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(CameraPicture, Component, (camera, pixels))
};

}  // namespace varnokast
