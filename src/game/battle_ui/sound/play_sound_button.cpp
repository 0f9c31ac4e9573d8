/*
 * Hooks the click of the button at creation, so a UiButton must sit on the same object. Without
 * clips the loop does nothing and only the standard click sounds.
 */
#include "game/battle_ui/sound/play_sound_button.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "platform/ui/controls/ui_button.h"

namespace varnokast {

void PlaySoundButton::OnCreate() { GetComponent<UiButton>()->onClick.Add({this, &PlaySoundButton::Play}); }

void PlaySoundButton::Play() {
  if (arrayAudioClipPress.empty()) CanvasSoundManager::Instance->PlaySoundClick();
  for (const Ref<AudioClip>& clip : arrayAudioClipPress) CanvasSoundManager::Instance->PlayCanvasClip(clip);
}

}  // namespace varnokast
