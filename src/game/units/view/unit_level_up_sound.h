/*
 * Hands its own audio source and clips to the sound manager; PlaySound is listed with the authored
 * fields, so keep its name there.
 */
#pragma once

#include "game/battle_ui/sound/play_sound_manager.h"

namespace varnokast {

class UnitLevelUpSound : public Component {
 public:
  void PlaySound() { PlaySoundManager::Instance->PlayAudioClip(refAudioSource, arrayAudioClipLevelUp); }

 private:
  Ref<AudioSource> refAudioSource;
  std::vector<Ref<AudioClip>> arrayAudioClipLevelUp;

  AUTHORED(UnitLevelUpSound, Component, (refAudioSource, arrayAudioClipLevelUp, PlaySound))
};

}  // namespace varnokast
