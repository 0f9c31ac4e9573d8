/*
 * Connects sources, listeners and mixers to a SoundPlayer. Begin makes a Playback, shared between
 * the player and the list of soundings. Update then copies the current volume, place and mixer
 * level into each one before it advances the player. Stop only marks a Playback as over, and the
 * player does the rest.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace varnokast {

void AudioSystem::InstallIfPossible() {
  if (std::unique_ptr<AudioOutput> output = AudioOutput::OpenDevice()) {
    Runtime::Current().Install<AudioSystem>(std::move(output));
  } else {
    Log("There is no sound device, so the game runs silent.");
  }
}

AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) : player(std::move(output)) {
  Runtime::Current().On(Phase::Layout, {this, &AudioSystem::Update});
}

void AudioSystem::PlayClipsOf(std::span<const Ref<AudioSource>> sources) {
  std::vector<std::shared_ptr<Playback>> together;
  for (const Ref<AudioSource>& source : sources) together.push_back(Begin(*source, *source->clip, false));
  player.Play(std::move(together));
}

void AudioSystem::PlayOneShot(AudioSource& source, AudioClip& clip) { player.Play({Begin(source, clip, true)}); }

void AudioSystem::Stop(const AudioSource& source, Which which) {
  for (const Sounding& sounding : soundings) {
    if (sounding.source == &source && (which == Which::All || !sounding.oneShot)) sounding.playback->over = true;
  }
}

void AudioSystem::HearThrough(AudioListener& listener) {
  // Taking the listener out before adding it again moves it to the end and prevents duplicates.
  std::erase_if(listeners, [&](const Ref<AudioListener>& old) { return !old || old == &listener; });
  listeners.push_back(listener);
}

std::shared_ptr<Playback> AudioSystem::Begin(AudioSource& source, AudioClip& clip, bool oneShot) {
  // The player tells recipes apart by pointer, so sharing one copy per clip means that each is
  // synthesised once.
  std::shared_ptr<const SoundRecipe>& recipe = recipes[&clip];
  if (!recipe) recipe = std::make_shared<const SoundRecipe>(clip.recipe);

  // A one-shot never loops, even if its recipe does. Pitch is read only here.
  auto playback =
      std::make_shared<Playback>(Playback{.recipe = recipe, .loop = recipe->loop && !oneShot, .pitch = source.pitch});
  if (source.spatial) playback->place = {source.Position(), source.fullVolumeDistance};
  soundings.push_back({source, clip, oneShot, source.volume, playback});
  return playback;
}

void AudioSystem::Update() {
  const bool hasListener = PlaceListener();
  // The player holds the Playback too and can still fade it out, with the gain and place it last
  // had.
  std::erase_if(soundings, [](const Sounding& sounding) { return sounding.playback->over; });
  for (Sounding& sounding : soundings) {
    Playback& playback = *sounding.playback;
    // Once the source is gone, its last volume and place stay in use.
    if (const AudioSource* source = sounding.source.Get()) {
      sounding.volume = source->volume;
      if (source->spatial) playback.place = {source->Position(), source->fullVolumeDistance};
    }
    if (!hasListener) playback.place.reset();
    const Ref<AudioMixer>& mixer = sounding.clip->mixer;
    // A volume of 0.5 through a mixer at -20 decibels gives 0.5 * 0.1 = 0.05.
    playback.gain = Clamp01(sounding.volume) * DecibelsToGain(mixer ? mixer->masterVolume : 0);
  }
  // Comes last, so that sounds starting in this call already have their gain and place.
  player.Update(Time::Delta());
}

bool AudioSystem::PlaceListener() {
  // Searched from the back; a disabled listener stays listed but is passed over for an earlier
  // one.
  const auto hearing = std::find_if(listeners.rbegin(), listeners.rend(), [](const Ref<AudioListener>& listener) {
    return listener && listener->IsActiveAndEnabled();
  });
  if (hearing == listeners.rend()) return false;
  const SceneObject& ears = (*hearing)->GetObject();
  player.Output().MoveListener(ears.Position(), ears.Forward(), ears.Up());
  return true;
}

}  // namespace varnokast
