#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class AudioSource;
class SOSoundContainer;

/// Plays one kind of world sound, for an animation, a scene event or an effect.
class PlaySoundContainer : public Component {
 public:
  Ref<SOSoundContainer> soSoundContainer;
  Ref<AudioSource> audioSource;
  bool playOnStart = false;  ///< plays each time that it is enabled

  void Play();

 private:
  void OnEnable() override;

  AUTHORED(PlaySoundContainer, Component, (soSoundContainer, audioSource, playOnStart, Play))
};

}  // namespace varnokast
