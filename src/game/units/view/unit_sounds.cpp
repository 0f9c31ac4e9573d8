/*
 * Ties a unit's events to its sounds. The listeners are added wherever the unit is networked, and
 * Play is the one gate that keeps them silent off a client. Skeletons add a sound by distance
 * walked and one by animator event; villagers remember the kind of their work and sound it at each
 * animator event.
 */
#include "game/units/view/unit_sounds.h"

#include "game/battle_ui/sound/play_sound_manager.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/villagers/unit_behaviour_villager.h"
#include "game/units/villagers/unit_villager.h"
#include "platform/animation/animator.h"

namespace varnokast {

void UnitSounds::OnNetworkStart() {
  const auto playOn = [this](Event<>& event, const Ref<SOSoundContainer>& kind) {
    // The kind is captured by value, since the listener outlives this call.
    event.Add({this, [this, kind] { Play(kind); }});
  };
  playOn(refUnit->OnUnitCreation, sOSoundContainerSpawn);
  playOn(refUnit->OnUnitSelected, sOSoundContainerSelect);
  playOn(refUnit->OnUnitMoveToPosition, sOSoundContainerMove);
  playOn(refUnit->OnUnitMoveToPositionToAttack, sOSoundContainerMove);
  refUnit->RefHealthPointsComponent().OnReciveDamage.Add({this, &UnitSounds::PlaySoundGetDamage});
}

void UnitSounds::OnClientStop() {
  if (refUnit->RefHealthPointsComponent().IsDeath()) Play(sOSoundContainerDeath);
}

float UnitSounds::Play(const Ref<SOSoundContainer>& kind) const {
  return IsClient() ? PlaySoundManager::Instance->PlaySOSoundContainer(refAudioSource, kind) : 0;
}

void UnitSounds::PlaySoundGetDamage() {
  // Play's result is how long further hits stay silent: at time 10, a result of 1.5 mutes them
  // until 11.5.
  if (Time::Now() >= quietUntil) quietUntil = Time::Now() + Play(sOSoundContainerGetDamage);
}

void UnitSoundsSkeleton::OnClientStart() {
  lastStep = Position();
  refUnit->transformUnit3DVisual->GetComponent<Animator>()->onEvent.Add({this, &UnitSoundsSkeleton::PlayAttackImpact});
}

void UnitSoundsSkeleton::OnUpdate() {
  constexpr float kStride = 1.5f;  // metres
  // Measured in a straight line from the last rattle, so pacing within 1.5 m of it stays silent.
  if (Distance(Position(), lastStep) < kStride) return;
  lastStep = Position();
  PlayChainByEachStep();
}

void UnitSoundsVillager::OnClientStart() {
  refUnit.As<UnitVillager>()->RefUnitBehaviourVillager().onWorkBegan.Add(
      {this, [this](NatureResourceType kind) { work = kind; }});
  refUnit->transformUnit3DVisual->GetComponent<Animator>()->onEvent.Add({this, &UnitSoundsVillager::PlaySoundCollect});
}

void UnitSoundsVillager::PlaySoundCollect() const {
  if (GetIfNatureResourceTypeIsWood(work)) Play(sOSoundContainerCollectWood);
  if (GetIfNatureResourceTypeIsGold(work)) Play(sOSoundContainerCollectGold);
  if (GetIfNatureResourceTypeIsFood(work)) Play(sOSoundContainerCollectFood);
}

}  // namespace varnokast
