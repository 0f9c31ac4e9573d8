#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"

namespace varnokast {

class ParticleEmitter;
class SOUnitBattleHero;
class UnitBoundsDinamycFogWar;

/// What a hero's ability leaves on the ground while it works. Its owner always sees it, others only through their fog.
class SpecialAbilityHero : public NetworkBehaviourReconnect {
 public:
  /// Set on the server, before the spawn.
  Ref<SOUnitBattleHero> soUnitBattleHero;

 protected:
  /// The server despawns it when this ends.
  virtual Sequence CouTakeEffect() = 0;

 private:
  void OnServerStart() override { StartSequence(CouLive()); }
  void OnClientStart() override;
  void OnUpdate() override;
  Sequence CouLive();

  Ref<ParticleEmitter> refParticleSystem;
  Ref<UnitBoundsDinamycFogWar> refUnitBoundsDinamycFogWar;
  Event<> onCast;

  AUTHORED(SpecialAbilityHero, NetworkBehaviourReconnect, (refParticleSystem, refUnitBoundsDinamycFogWar, onCast))
};

/// Raises its owner's skulls.
class SpecialAbilityHeroZovezivuzir : public SpecialAbilityHero {
 private:
  Sequence CouTakeEffect() override;

  LayerMask layerMaskSkullHeadToRessurect;

  AUTHORED(SpecialAbilityHeroZovezivuzir, SpecialAbilityHero, (layerMaskSkullHeadToRessurect))
};

/// Heals its owner's units, but not his allies', for a while.
class SpecialAbilityHeroLegionaries : public SpecialAbilityHero {
 private:
  Sequence CouTakeEffect() override;

  AUTHORED(SpecialAbilityHeroLegionaries, SpecialAbilityHero, ())
};

}  // namespace varnokast
