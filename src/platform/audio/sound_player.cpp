/*
 * Takes groups of Playbacks from request to silence. Play starts a synthesis for each new recipe
 * and queues the group; Update starts a group once all its sounds are uploaded, then fades and
 * releases channels through Advance. Only the synthesis runs on other threads, while output calls
 * stay with the caller.
 */
#include "platform/audio/sound_player.h"

#include "platform/audio/synth/synthesizer.h"

namespace varnokast {

void SoundPlayer::Play(Group together) {
  for (const auto& playback : together) {
    const auto [sound, isNew] = sounds.try_emplace(playback->recipe);
    if (!isNew) continue;
    // The task holds its own reference, so the recipe outlives the synthesis.
    sound->second.synthesis =
        std::async(std::launch::async, [recipe = playback->recipe] { return Synthesize(*recipe); });
  }
  waiting.push_back(std::move(together));
}

void SoundPlayer::Update(float deltaTime) {
  // Runs before the waiting groups, so that they can use the channels it frees.
  std::erase_if(playing, [&](Playing& sound) { return !Advance(sound, deltaTime); });
  std::erase_if(waiting, [&](const Group& group) {
    if (!std::ranges::all_of(group, [&](const auto& playback) { return IsReady(*playback); })) return false;
    Start(group);
    return true;
  });
}

void SoundPlayer::WaitForSynthesis() {
  for (const auto& [recipe, sound] : sounds) {
    // Once there is a buffer, get() has emptied the future, and waiting on it would be invalid.
    if (!sound.buffer) sound.synthesis.wait();
  }
}

bool SoundPlayer::IsReady(const Playback& playback) {
  Sound& sound = sounds.at(playback.recipe);
  if (!sound.buffer && sound.synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    sound.buffer = output->Upload(sound.synthesis.get());
  }
  return sound.buffer.has_value();
}

void SoundPlayer::Start(const Group& group) {
  std::vector<AudioOutput::Channel> channels;
  for (const auto& playback : group) {
    // It may have been stopped while it was still waiting.
    if (playback->over) continue;
    const auto channel = output->Acquire(*sounds.at(playback->recipe).buffer, playback->loop);
    if (!channel) {
      playback->over = true;
      continue;
    }
    channels.push_back(*channel);
    // A loop fades in, while other sounds start at full strength to keep their attack.
    playing.push_back({playback, *channel, playback->recipe->loop ? 0.0f : 1.0f});
    Adjust(playing.back());
  }
  output->Start(channels);
}

bool SoundPlayer::Advance(Playing& sound, float deltaTime) {
  constexpr float kFadeTime = 0.08f;  ///< seconds
  // The device mixes on its own schedule, so the fade runs on below zero until it has surely reached silence.
  constexpr float kFadedOut = -1;

  Playback& playback = *sound.playback;
  if (sound.fade <= kFadedOut || !output->IsPlaying(sound.channel)) {
    output->Release(sound.channel);
    playback.over = true;
    return false;
  }
  // At 0.016 seconds an update, the fade moves by 0.2: a stopped sound is silent after five
  // updates and reaches -1 after about five more.
  sound.fade = std::min(sound.fade + (playback.over ? -deltaTime : deltaTime) / kFadeTime, 1.0f);
  Adjust(sound);
  return true;
}

void SoundPlayer::Adjust(const Playing& sound) {
  const Playback& playback = *sound.playback;
  output->Adjust(sound.channel, playback.gain * Clamp01(sound.fade), playback.pitch, playback.place);
}

}  // namespace varnokast
