/*
 * Admits or refuses world sounds. Both ways in need the audio source to be in full view, and a
 * kind of sound also faces a budget that refuses more often as more of it plays. An admitted kind
 * runs as a sequence that waits out its delay, then holds one place in the shared count for the
 * length of the clip.
 */
#include "game/battle_ui/sound/play_sound_manager.h"

#include "game/battle_ui/player_sight.h"
#include "game/battle_ui/sound/so_sound_container.h"
#include "game/core/extensions.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace varnokast {
namespace {

bool IsInFullSight(const AudioSource& source) {
  return PlayerSight::Current().Of(source.Position()) == VisibilityStateInFogWar::FullVisible;
}

}  // namespace

float PlaySoundManager::PlaySOSoundContainer(Ref<AudioSource> source, Ref<SOSoundContainer> kind) {
  if (!kind || !CanPlaySound(kind, *source)) return 0;
  const Ref<AudioClip> clip = kind->DrawClip();
  StartSequence(CouPlaySound(source, kind, clip));
  return clip->Length();
}

float PlaySoundManager::PlayAudioClip(Ref<AudioSource> source, const std::vector<Ref<AudioClip>>& clips) {
  if (!IsInFullSight(*source)) return 0;
  const Ref<AudioClip> clip = ExtensionRamdom::ChooseRamdomFromArray(clips);
  source->PlayOneShot(clip);
  return clip->Length();
}

bool PlaySoundManager::CanPlaySound(Ref<SOSoundContainer> kind, const AudioSource& source) {
  if (!IsInFullSight(source)) return false;
  const auto [entry, isFirst] = dictionarySOSoundContainer_QuantityPlaying.try_emplace(kind, 0);
  if (isFirst) return true;
  const int playing = entry->second;
  if (playing >= maxSoundsPerContainer) return false;
  // The chance falls evenly as places fill: with a maximum of 10, 5 playing and a possibility of
  // 0.2, it is Lerp(1, 0.2, 0.5) = 0.6.
  return Rng().Value() < Lerp(1.0f, kind->possibilityToPlay, static_cast<float>(playing) / maxSoundsPerContainer);
}

Sequence PlaySoundManager::CouPlaySound(Ref<AudioSource> source, Ref<SOSoundContainer> kind, Ref<AudioClip> clip) {
  const float delay = Rng().Range(kind->minTimeDelayToPlaySound, kind->maxTimeDelayToPlaySound);
  if (delay > 0) co_await Seconds(delay);
  // The source may have gone during the delay. Leaving before the count goes up keeps it balanced.
  if (!source) co_return;

  source->pitch = kind->DrawPitch();
  ++dictionarySOSoundContainer_QuantityPlaying[kind];
  source->PlayOneShot(clip);
  co_await Seconds(clip->Length());
  --dictionarySOSoundContainer_QuantityPlaying[kind];
}

}  // namespace varnokast
