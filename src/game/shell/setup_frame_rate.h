/*
 * Sets the target frame rate when the component starts, and logs the value read back.
 */
#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SetupFrameRate : public Component {
 public:
  // Being a byte, it cannot exceed 255.
  uint8_t frameRateMobileDevices = 30;

 private:
  void OnStart() override {
    Time::SetTargetFrameRate(frameRateMobileDevices);
    Log("Application.targetFrameRate {}", Time::TargetFrameRate());
  }

  AUTHORED(SetupFrameRate, Component, (frameRateMobileDevices))
};

}  // namespace varnokast
