/*
 * Turns each frame's time into a rate and shows the plain mean of the rates kept, so frames at 60
 * and 30 show 45.
 */
#pragma once

#include <deque>
#include <numeric>

#include "platform/ui/ui_text.h"

namespace varnokast {

/// Shows the mean frame rate of the last frames.
class TextFrameRateCounter : public Component {
 public:
  Ref<UiText> textFpsCounter;
  uint8_t quantitySamples = 15;

 private:
  void OnUpdate() override {
    // A zero delta would be divided by; such a frame is left out.
    if (Time::Delta() <= 0) return;
    listFps.push_back(1 / Time::Delta());
    if (listFps.size() > quantitySamples) listFps.pop_front();
    textFpsCounter->SetText(fmt::format("{:02.0f}", std::reduce(listFps.begin(), listFps.end()) / listFps.size()));
  }

  std::deque<float> listFps;

  AUTHORED(TextFrameRateCounter, Component, (textFpsCounter, quantitySamples))
};

}  // namespace varnokast
