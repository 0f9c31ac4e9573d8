#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class RotateObjectZAxis : public Component {
 public:
  float rotationSpeed = 100;  ///< degrees a second

 private:
  void OnUpdate() override {
    const Quat turned = GetObject().LocalRotation() * AngleAxis(rotationSpeed * Time::Delta(), kForward);
    // Normalised each frame, because rounding errors in the repeated products would otherwise add
    // up and pull the quaternion away from unit length.
    GetObject().SetLocalRotation(glm::normalize(turned));
  }

  AUTHORED(RotateObjectZAxis, Component, (rotationSpeed))
};

}  // namespace varnokast
