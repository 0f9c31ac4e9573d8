#pragma once

#include "platform/base/curve.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class Building;
class ParticleEmitter;

/// The more health a finished building has lost, the more it smokes. It changes only before the player's eyes.
class BuildingDamageParticlesController : public NetworkBehaviour {
 public:
  Ref<Building> refBuilding;
  /// The last is the first to smoke.
  std::vector<Ref<ParticleEmitter>> arrayParticleSystem;
  /// Puffs a second, over the share of health that is lost.
  Curve acParticleSystemSmokeRate;

  void SetParticleSystemaEmissionRateOverTime();

 private:
  void OnClientStart() override { SetParticleSystemaEmissionRateOverTime(); }

  size_t quietSystems = SIZE_MAX;

  AUTHORED(BuildingDamageParticlesController, NetworkBehaviour,
           (refBuilding, arrayParticleSystem, acParticleSystemSmokeRate, SetParticleSystemaEmissionRateOverTime))
};

}  // namespace varnokast
