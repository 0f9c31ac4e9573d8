#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/battle_ui/local_battle.h"
#include "platform/base/curve.h"

namespace varnokast {

class Animator;
class AudioClip;
class AudioSource;
class Building;
class ParticleEmitter;
class SOUnitType;

/// The show of the temple that summons a hero: its shrine turns ever faster, a ray strikes it, and it sinks and opens
/// as the hero appears. It rises again when he dies.
class BuildingLegionariesHeroReach : public NetworkBehaviourReconnect {
 private:
  void OnClientStart() override;
  void OnClientStop() override;
  void OnUnitsQueueUpdated(uint8_t costId, uint8_t quantity);
  void OnUnitRemoved(uint16_t unitId);
  Sequence CouHeroReach(float seconds);
  Sequence CouTempleDown(float seconds);
  Sequence CouRestoreTemple();
  void Rotate(float speedFactor);
  void Sink(float progress);
  void ShowSurroundings(bool shown);

  Ref<Building> refBuilding;
  Ref<SceneObject> goFogWarCleaner;
  Ref<SceneObject> transformAnimationTemple;
  Ref<Animator> refAnimator;
  Ref<SceneObject> goRayFromSky;
  Ref<SceneObject> goRayDispersionFloor;
  Ref<ParticleEmitter> refParticlesCharge;
  Ref<AudioSource> refAudioSource;
  Ref<AudioClip> audioClipHeroReach;
  Ref<AudioClip> audioClipRotationTemple;
  Ref<AudioClip> audioClipTempleOpenGames;
  // Each runs over its phase's progress.
  Curve acAnimationRotationBeforeRayFall;
  Curve acAnimationRotationAfterRayFall;
  Curve acAnimationRayFall;  ///< the ray's height, which strikes at 0
  Curve acAnimationTempleDown;
  Curve acAnimationRayFallWhenTempleOpenGames;
  float timeUntilRayFall = 5;  ///< seconds from the ray's appearance to the hero's
  float rotationSpeed = 15;  ///< degrees a second, where a curve gives 1
  float timeToRestoreTemple = 3;  ///< seconds
  Ref<SOUnitType> soUnitTypeHero;

  RegistryWatch removedUnits;
  uint8_t quantityQueued = 0;
  float degreesSinceSound = 0;

  AUTHORED(BuildingLegionariesHeroReach, NetworkBehaviourReconnect,
           (refBuilding, goFogWarCleaner, transformAnimationTemple, refAnimator, goRayFromSky, goRayDispersionFloor,
            refParticlesCharge, refAudioSource, audioClipHeroReach, audioClipRotationTemple, audioClipTempleOpenGames,
            acAnimationRotationBeforeRayFall, acAnimationRotationAfterRayFall, acAnimationRayFall,
            acAnimationTempleDown, acAnimationRayFallWhenTempleOpenGames, timeUntilRayFall, rotationSpeed,
            timeToRestoreTemple, soUnitTypeHero))
};

}  // namespace varnokast
