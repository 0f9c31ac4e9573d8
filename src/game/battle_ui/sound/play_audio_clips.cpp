/*
 * Plays a list of steps in which the delays add up, so delays of 1 and 2 start their clips at 1
 * and 3 seconds, and raises an event after a last wait.
 */
#include "game/battle_ui/sound/play_audio_clips.h"

#include "game/battle_ui/sound/play_sound_manager.h"

namespace varnokast {

Sequence PlayAudioClips::CouPlayAllAudioClips() {
  float longest = 0;
  for (const WrapperAudioClips& step : arrayWrapperAudioClips) {
    co_await Seconds(step.delayTime);
    longest = std::max(longest, PlaySoundManager::Instance->PlayAudioClip(refAudioSource, step.arrayPosibleAudioClip));
  }
  co_await Seconds(longest);
  OnAllAudioClipsPlayed.Raise();
}

}  // namespace varnokast
