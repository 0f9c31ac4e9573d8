#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast {

class ParticleEmitter;

/// The effects of a unit's wounds and death. Of each list one is chosen at random.
class UnitParticles : public NetworkBehaviour {
 public:
  std::vector<Ref<ParticleEmitter>> arrayParticleSystemsGetDamage;
  std::vector<Ref<ParticleEmitter>> arrayParticleSystemsDeath;
  float probability = 1;
  bool forceToCreateParticlesDeath = false;

 private:
  void OnClientStart() override;
  void OnClientStop() override;
  void Play(const std::vector<Ref<ParticleEmitter>>& effects) const;

  AUTHORED(UnitParticles, NetworkBehaviour,
           (arrayParticleSystemsGetDamage, arrayParticleSystemsDeath, probability, forceToCreateParticlesDeath))
};

}  // namespace varnokast
