/*
 * Draws a random clip and pitch for each play. OnLoaded reports an empty clip list through Fail,
 * which is why DrawClip has no check of its own.
 */
#include "game/battle_ui/sound/so_sound_container.h"

#include "game/core/extensions.h"
#include "platform/scene/runtime.h"

namespace varnokast {

Ref<AudioClip> SOSoundContainer::DrawClip() const {
  return ExtensionRamdom::ChooseRamdomFromArray(arrayAudioClipsToPlay);
}

float SOSoundContainer::DrawPitch() const { return Rng().Range(minPitch, maxPitch); }

void SOSoundContainer::OnLoaded() {
  if (arrayAudioClipsToPlay.empty()) Fail("a kind of sound needs at least one clip");
  if (minPitch <= 0 || maxPitch < minPitch) Fail("the pitches must be above 0 and in order");
}

}  // namespace varnokast
