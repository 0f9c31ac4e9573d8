/*
 * In an endless loop, moves one audio source to a random point in the camera's bounds and plays a
 * clip drawn for the current cycle.
 */
#include "game/world/weather/nature_sounds.h"

#include "game/battle_ui/sound/so_sound_container.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/weather/nature_cycles.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace varnokast {

Sequence NatureSounds::CouPlaySounds() {
  while (true) {
    // The wait comes first, so nothing sounds at the start.
    co_await Seconds(Rng().Range(minTimeToPlaySound, maxTimeToPlaySound));
    const Bounds& view = CameraRenderBoundsXZ::Instance->BoundsRender();
    // The source keeps its own height; x and z are drawn separately.
    refAudioSource->GetObject().SetPosition({Rng().Range(view.Min().x, view.Max().x), refAudioSource->Position().y,
                                             Rng().Range(view.Min().z, view.Max().z)});
    const bool night = NatureCycles::Instance->ActualCicleType() == CicleType::Night;
    refAudioSource->clip = (night ? soSoundContainerAnimalsNight : soSoundContainerAnimalsDay)->DrawClip();
    refAudioSource->Play();
  }
}

}  // namespace varnokast
