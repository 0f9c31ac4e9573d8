#pragma once

#include "platform/audio/sound_player.h"
#include "platform/scene/runtime.h"

namespace varnokast {

class AudioClip;
class AudioListener;
class AudioSource;

/// Keeps what is heard in step with a runtime's sources, listener and mixers. A runtime without one is silent.
class AudioSystem : public Object {
 public:
  enum class Which { ClipOnly, All };

  /// Gives the current runtime the user's sound device, if there is one.
  static void InstallIfPossible();

  explicit AudioSystem(std::unique_ptr<AudioOutput> output);

  void PlayClipsOf(std::span<const Ref<AudioSource>> sources);
  void PlayOneShot(AudioSource& source, AudioClip& clip);
  void Stop(const AudioSource& source, Which which);
  void HearThrough(AudioListener& listener);

  SoundPlayer& Player() { return player; }

 private:
  struct Sounding {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    bool oneShot;
    float volume;  ///< the source's, kept for a one-shot that outlives it
    std::shared_ptr<Playback> playback;
  };

  std::shared_ptr<Playback> Begin(AudioSource& source, AudioClip& clip, bool oneShot);
  void Update();
  /// False when there is no listener.
  bool PlaceListener();

  SoundPlayer player;
  std::vector<Sounding> soundings;
  std::vector<Ref<AudioListener>> listeners;  ///< in the order in which they were last enabled
  /// Copies, since a synthesis may outlast its clip.
  std::unordered_map<const AudioClip*, std::shared_ptr<const SoundRecipe>> recipes;
};

}  // namespace varnokast
