/*
 * Interface sounds played here share one audio source, so a kind's drawn pitch has to be set
 * before its clip starts.
 */
#include "game/battle_ui/sound/canvas_sound_manager.h"

#include "game/battle_ui/sound/so_sound_container.h"
#include "platform/audio/audio_source.h"

namespace varnokast {

void CanvasSoundManager::PlayCanvasSound(Ref<SOSoundContainer> kind) {
  refAudioSourceCanvas->pitch = kind->DrawPitch();
  PlayCanvasClip(kind->DrawClip());
}

void CanvasSoundManager::PlayCanvasClip(Ref<AudioClip> clip) { refAudioSourceCanvas->PlayOneShot(clip); }

}  // namespace varnokast
