#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class AudioClip;

/// Plays clips from its object. It behaves the same with and without a sound device.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  bool playOnEnable = false;
  float volume = 1;  ///< a linear factor, which also applies to what is already playing
  float pitch = 1;  ///< taken when a sound starts
  bool spatial = false;  ///< heard from where its object is
  float fullVolumeDistance = 30;  ///< metres; beyond it a spatial sound halves each time that its distance doubles

  /// Plays `clip` from its start, and round and round if its recipe is a loop. It stops when the source is disabled.
  void Play();
  /// As Play for each, on the same sample.
  static void PlayTogether(std::span<const Ref<AudioSource>> sources);
  /// Plays once over whatever else is playing, and rings out even if the source is disabled or destroyed meanwhile.
  void PlayOneShot(Ref<AudioClip> shot);
  /// Stops the one-shots too.
  void Stop();
  /// Whether `clip` is playing.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { StopClip(); }
  void StopClip();

  double clipEnd = 0;  ///< in real time

  AUTHORED(AudioSource, Component,
           (clip, playOnEnable, volume, pitch, spatial, fullVolumeDistance, Play, PlayOneShot, Stop))
};

}  // namespace varnokast
