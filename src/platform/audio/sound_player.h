#pragma once

#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_output.h"

namespace varnokast {

struct SoundRecipe;

/// One sounding of a recipe. Whoever started it may change its gain, pitch and place while it plays.
struct Playback {
  std::shared_ptr<const SoundRecipe> recipe;
  bool loop = false;
  float gain = 1;
  float pitch = 1;
  std::optional<AudioOutput::Place> place;
  bool over = false;  ///< set it to stop the sound; the player sets it when the sound ends
};

/// Plays recipes on an output. Each is synthesised on another thread when first asked for, so no frame waits for it.
class SoundPlayer {
 public:
  explicit SoundPlayer(std::unique_ptr<AudioOutput> output) : output(std::move(output)) {}

  /// They start on the same sample, in the first update in which all of them are ready.
  void Play(std::vector<std::shared_ptr<Playback>> together);
  void Update(float deltaTime);
  void WaitForSynthesis();

  AudioOutput& Output() { return *output; }

 private:
  using Group = std::vector<std::shared_ptr<Playback>>;

  struct Sound {
    std::future<Pcm> synthesis;
    std::optional<AudioOutput::Buffer> buffer;
  };

  struct Playing {
    std::shared_ptr<Playback> playback;
    AudioOutput::Channel channel;
    float fade;  ///< ramps when a sound is joined or left in mid-wave, which would otherwise click
  };

  bool IsReady(const Playback& playback);
  void Start(const Group& group);
  /// False once its channel is free again.
  bool Advance(Playing& sound, float deltaTime);
  void Adjust(const Playing& sound);

  std::unique_ptr<AudioOutput> output;
  std::unordered_map<std::shared_ptr<const SoundRecipe>, Sound> sounds;
  std::vector<Group> waiting;
  std::vector<Playing> playing;
};

}  // namespace varnokast
