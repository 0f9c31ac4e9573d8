#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class AudioSource;
class SOSoundContainer;

/// Now and then an animal of the day or of the night calls from somewhere in view.
class NatureSounds : public Component {
 public:
  Ref<SOSoundContainer> soSoundContainerAnimalsDay;
  Ref<SOSoundContainer> soSoundContainerAnimalsNight;
  float minTimeToPlaySound = 0;  ///< seconds
  float maxTimeToPlaySound = 0;
  Ref<AudioSource> refAudioSource;

 private:
  void OnStart() override { StartSequence(CouPlaySounds()); }
  Sequence CouPlaySounds();

  AUTHORED(NatureSounds, Component,
           (soSoundContainerAnimalsDay, soSoundContainerAnimalsNight, minTimeToPlaySound, maxTimeToPlaySound,
            refAudioSource))
};

}  // namespace varnokast
