#pragma once

#include "platform/scene/asset.h"

namespace varnokast {

class AudioClip;

/// One kind of sound: its takes, and how each play differs from the last.
class SOSoundContainer : public Asset {
 public:
  float possibilityToPlay = 0;  ///< the chance that one more is admitted when the kind's budget is almost spent
  float minPitch = 1;
  float maxPitch = 1;
  float minTimeDelayToPlaySound = 0;  ///< seconds
  float maxTimeDelayToPlaySound = 0;  ///< seconds
  std::vector<Ref<AudioClip>> arrayAudioClipsToPlay;  ///< never empty

  Ref<AudioClip> DrawClip() const;
  float DrawPitch() const;

 private:
  void OnLoaded() override;

  AUTHORED(SOSoundContainer, Asset,
           (possibilityToPlay, minPitch, maxPitch, minTimeDelayToPlaySound, maxTimeDelayToPlaySound,
            arrayAudioClipsToPlay))
};

}  // namespace varnokast
