#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class AudioClip;
class AudioSource;
class SOSoundContainer;

/// The gate for sounds in the world: only what the player sees is heard, and only so many of a kind at once.
class PlaySoundManager : public Component {
 public:
  static constexpr int kCreationOrder = -1;
  static inline Published<PlaySoundManager> Instance;

  int maxSoundsPerContainer = 10;

  /// The length of the clip that will play after the kind's delay, or 0 when the sound is refused or the kind empty.
  float PlaySOSoundContainer(Ref<AudioSource> source, Ref<SOSoundContainer> kind);
  /// Plays one of the clips at once and outside any budget. Its length, or 0 when the source is not seen.
  float PlayAudioClip(Ref<AudioSource> source, const std::vector<Ref<AudioClip>>& clips);

 private:
  void OnCreate() override { Instance = this; }
  bool CanPlaySound(Ref<SOSoundContainer> kind, const AudioSource& source);
  Sequence CouPlaySound(Ref<AudioSource> source, Ref<SOSoundContainer> kind, Ref<AudioClip> clip);

  /// A sound counts from the end of its delay, so a burst can exceed the budget for a moment.
  std::unordered_map<Ref<SOSoundContainer>, uint8_t> dictionarySOSoundContainer_QuantityPlaying;

  AUTHORED(PlaySoundManager, Component, (maxSoundsPerContainer))
};

}  // namespace varnokast
