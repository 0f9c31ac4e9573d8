#pragma once

#include "platform/audio/decibels.h"
#include "platform/scene/asset.h"

namespace varnokast {

/// One volume for all the clips that name it, those already playing included.
class AudioMixer : public Asset {
 public:
  float masterVolume = 0;  ///< decibels; see GainToDecibels

  AUTHORED(AudioMixer, Asset, (masterVolume))
};

}  // namespace varnokast
