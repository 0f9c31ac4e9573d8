#pragma once

#include "game/core/singleton.h"
#include "platform/base/curve.h"

namespace varnokast {

class AudioSource;

/// Five tracks in step. The layers fade with the camera's distance from home and with the fighting reported lately.
class PlayMusicBattle : public Singleton<PlayMusicBattle> {
 public:
  float battleIntensityDistanceFromTownCenter = 0;
  float battleIntensityFight = 0;  ///< 0 to 1
  float ratioReduceBattleIntensity = 0;  ///< a second
  float ratioAddBattleIntensity = 0;  ///< a second of frames that bring an alert

  Ref<AudioSource> asMusicBase;
  Ref<AudioSource> asLayer1Peace;
  Curve acLayer1Peace;
  Ref<AudioSource> asLayer2Battle;
  Curve acLayer2Battle;
  Ref<AudioSource> asLayer3Percs;
  Curve acLayer3Percs;
  Ref<AudioSource> asLayer4Brass;
  Curve acLayer4Brass;

  Ref<SceneObject> transformTownCenterInputAutority;  ///< the local player's town centre sets itself here
  Ref<SceneObject> tranformMainCamera;
  Curve acDistanceTownCenter;  ///< intensity by distance, where 1 is 50 metres

  /// Called for each attack alert.
  void AddBattleIntensityFight();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void UpdateVolumes();

  AUTHORED(PlayMusicBattle, Component,
           (battleIntensityDistanceFromTownCenter, battleIntensityFight, ratioReduceBattleIntensity,
            ratioAddBattleIntensity, asMusicBase, asLayer1Peace, acLayer1Peace, asLayer2Battle, acLayer2Battle,
            asLayer3Percs, acLayer3Percs, asLayer4Brass, acLayer4Brass, tranformMainCamera, acDistanceTownCenter))
};

}  // namespace varnokast
