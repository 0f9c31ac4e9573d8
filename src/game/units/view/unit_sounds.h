#pragma once

#include "platform/net/network_behaviour.h"

namespace varnokast {

class AudioSource;
class SOSoundContainer;
class Unit;
enum class NatureResourceType : uint8_t;

/// A unit's voice and the sound of its weapon. Any kind may be left out.
class UnitSounds : public NetworkBehaviour {
 public:
  /// It listens before the view announces the unit.
  void OnNetworkStart() override;
  /// The sound of its weapon, as a blow or shot begins.
  void PlaySoundAttack() { Play(sOSoundContainerAttack); }

 protected:
  float Play(const Ref<SOSoundContainer>& kind) const;

  Ref<Unit> refUnit;

 private:
  void PlaySoundGetDamage();
  void OnClientStop() override;

  Ref<AudioSource> refAudioSource;
  Ref<SOSoundContainer> sOSoundContainerSpawn;
  Ref<SOSoundContainer> sOSoundContainerSelect;
  Ref<SOSoundContainer> sOSoundContainerMove;
  Ref<SOSoundContainer> sOSoundContainerGetDamage;
  Ref<SOSoundContainer> sOSoundContainerAttack;
  Ref<SOSoundContainer> sOSoundContainerDeath;
  float quietUntil = 0;  ///< game time

  AUTHORED(UnitSounds, NetworkBehaviour,
           (refUnit, refAudioSource, sOSoundContainerSpawn, sOSoundContainerSelect, sOSoundContainerMove,
            sOSoundContainerGetDamage, sOSoundContainerAttack, sOSoundContainerDeath, PlaySoundAttack))
};

/// Adds the chains of a great skeleton: they rattle as it walks, swing as it winds up and crash as it hits.
class UnitSoundsSkeleton : public UnitSounds {
 private:
  void OnClientStart() override;
  void OnUpdate() override;
  void PlayChainByEachStep() const { Play(soSoundContainerChain); }
  void PlayChainWhoosh() { Play(soSoundContainerChainWhoosh); }
  void PlayAttackImpact() const { Play(soSoundContainerAttackImpact); }

  Ref<SOSoundContainer> soSoundContainerAttackImpact;
  Ref<SOSoundContainer> soSoundContainerChain;
  Ref<SOSoundContainer> soSoundContainerChainWhoosh;
  Vec3 lastStep;

  AUTHORED(UnitSoundsSkeleton, UnitSounds,
           (soSoundContainerAttackImpact, soSoundContainerChain, soSoundContainerChainWhoosh, PlayChainWhoosh))
};

/// Adds the sound of each swing of the tool.
class UnitSoundsVillager : public UnitSounds {
 private:
  void OnClientStart() override;
  void PlaySoundCollect() const;

  Ref<SOSoundContainer> sOSoundContainerCollectWood;
  Ref<SOSoundContainer> sOSoundContainerCollectFood;
  Ref<SOSoundContainer> sOSoundContainerCollectGold;
  NatureResourceType work{};

  AUTHORED(UnitSoundsVillager, UnitSounds,
           (sOSoundContainerCollectWood, sOSoundContainerCollectFood, sOSoundContainerCollectGold))
};

}  // namespace varnokast
