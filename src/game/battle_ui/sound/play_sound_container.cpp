/*
 * Checks the view at this object's own position, and PlaySoundManager checks again at the audio
 * source, so both places must be in full view.
 */
#include "game/battle_ui/sound/play_sound_container.h"

#include "game/battle_ui/player_sight.h"
#include "game/battle_ui/sound/play_sound_manager.h"

namespace varnokast {

void PlaySoundContainer::Play() {
  if (PlayerSight::Current().Of(Position()) != VisibilityStateInFogWar::FullVisible) return;
  PlaySoundManager::Instance->PlaySOSoundContainer(audioSource, soSoundContainer);
}

void PlaySoundContainer::OnEnable() {
  if (playOnStart) Play();
}

}  // namespace varnokast
