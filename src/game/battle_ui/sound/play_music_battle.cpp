/*
 * Mixes four layers over a base track that is not faded here. Each frame turns the camera's
 * distance from home and the recent fighting into two intensities, and each layer's curve turns
 * those into a target volume that the layer glides towards.
 */
#include "game/battle_ui/sound/play_music_battle.h"

#include "platform/audio/audio_source.h"

namespace varnokast {

void PlayMusicBattle::AddBattleIntensityFight() {
  battleIntensityFight += ratioAddBattleIntensity * Time::Delta();
  UpdateVolumes();
}

void PlayMusicBattle::OnCreate() {
  UpdateVolumes();
  AudioSource::PlayTogether(std::array{asMusicBase, asLayer1Peace, asLayer2Battle, asLayer3Percs, asLayer4Brass});
}

void PlayMusicBattle::OnUpdate() {
  constexpr float kFarFromHome = 50;  ///< metres
  if (transformTownCenterInputAutority) {
    const float distance = DistanceXZ(tranformMainCamera->Position(), transformTownCenterInputAutority->Position());
    battleIntensityDistanceFromTownCenter = acDistanceTownCenter.Evaluate(distance / kFarFromHome);
  }
  battleIntensityFight = Clamp01(battleIntensityFight - ratioReduceBattleIntensity * Time::Delta());
  UpdateVolumes();
}

void PlayMusicBattle::UpdateVolumes() {
  constexpr float kFadeRate = 2.5f;  ///< a second
  const auto fade = [](AudioSource& layer, float target) {
    // At 60 frames a second a step closes 2.5 / 60, about 4 percent, of the gap. The clamp keeps a
    // long frame from overshooting the target.
    layer.volume = Lerp(layer.volume, target, Clamp01(kFadeRate * Time::Delta()));
  };
  // Distance sways only the peace and battle layers; the other two follow the fighting alone.
  const float unrest = battleIntensityDistanceFromTownCenter + battleIntensityFight;
  fade(*asLayer1Peace, acLayer1Peace.Evaluate(unrest));
  fade(*asLayer2Battle, acLayer2Battle.Evaluate(unrest));
  fade(*asLayer3Percs, acLayer3Percs.Evaluate(battleIntensityFight));
  fade(*asLayer4Brass, acLayer4Brass.Evaluate(battleIntensityFight));
}

}  // namespace varnokast
