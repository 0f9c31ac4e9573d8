/*
 * Keeps the time at which a source's clip ends and leaves the sounding itself to the runtime's
 * AudioSystem, if there is one. IsPlaying reads only that time, so its answer does not depend on a
 * device.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"

namespace varnokast {

void AudioSource::Play() { PlayTogether(std::array{Ref<AudioSource>(this)}); }

void AudioSource::PlayTogether(std::span<const Ref<AudioSource>> sources) {
  std::vector<Ref<AudioSource>> starting;
  for (const Ref<AudioSource>& source : sources) {
    // Comes before the checks, so a source that cannot play now still loses its old clip.
    source->StopClip();
    if (!source->clip || !source->IsEnabled() || !source->GetObject().IsActive()) continue;
    // A clip of 3 seconds at a pitch of 1.5 ends 2 seconds from now.
    source->clipEnd = source->clip->recipe.loop ? kInfinity : Time::Real() + source->clip->Length() / source->pitch;
    starting.push_back(source);
  }
  if (AudioSystem* audio = Runtime::Current().Find<AudioSystem>()) audio->PlayClipsOf(starting);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot) {
  AudioSystem* audio = Runtime::Current().Find<AudioSystem>();
  if (audio && shot && IsEnabled() && GetObject().IsActive()) audio->PlayOneShot(*this, *shot);
}

void AudioSource::Stop() {
  clipEnd = 0;
  if (AudioSystem* audio = Runtime::Current().Find<AudioSystem>()) audio->Stop(*this, AudioSystem::Which::All);
}

bool AudioSource::IsPlaying() const { return Time::Real() < clipEnd; }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::StopClip() {
  // Zero means that no clip was started since the last stop. One-shots are left to ring.
  if (std::exchange(clipEnd, 0) == 0) return;
  if (AudioSystem* audio = Runtime::Current().Find<AudioSystem>()) audio->Stop(*this, AudioSystem::Which::ClipOnly);
}

}  // namespace varnokast
