#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class AudioClip;
class AudioSource;

struct WrapperAudioClips {
  float delayTime = 0;  ///< seconds after the step before
  std::vector<Ref<AudioClip>> arrayPosibleAudioClip;

  RECORD(WrapperAudioClips, (delayTime, arrayPosibleAudioClip))
};

/// Plays a timed series of world sounds, for an animation or a scene event.
class PlayAudioClips : public Component {
 public:
  std::vector<WrapperAudioClips> arrayWrapperAudioClips;
  Ref<AudioSource> refAudioSource;
  Event<> OnAllAudioClipsPlayed;

  void PlayAllAudioClips() { StartSequence(CouPlayAllAudioClips()); }

 private:
  Sequence CouPlayAllAudioClips();

  AUTHORED(PlayAudioClips, Component,
           (arrayWrapperAudioClips, refAudioSource, OnAllAudioClipsPlayed, PlayAllAudioClips))
};

}  // namespace varnokast
