/*
 * Couples health gains to effects through one flag: OnAddHealthPoints sets it, and the sequence
 * started on the client takes it once per interval.
 */
#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast {

class AudioSource;
class Building;
class ParticleEmitter;
class SOSoundContainer;

/// Dust and hammering while a building's health rises.
class BuildingConstructionEffects : public NetworkBehaviour {
 public:
  Ref<Building> refBuilding;
  Ref<ParticleEmitter> prefabParticlesDust;
  Ref<AudioSource> refAudioSource;
  Ref<SOSoundContainer> soSoundContainerConstruction;
  float intervalToCreateParticles = 1;  ///< seconds

 private:
  void OnClientStart() override;
  void OnAddHealthPoints() { canCreateParticles = true; }
  Sequence CouCreateParticles();

  // Gains between two checks merge: ten within one interval still give one sound and at most one
  // puff.
  bool canCreateParticles = false;

  AUTHORED(BuildingConstructionEffects, NetworkBehaviour,
           (refBuilding, prefabParticlesDust, refAudioSource, soSoundContainerConstruction, intervalToCreateParticles))
};

}  // namespace varnokast
