/*
 * Drives the temple's show from two signals: growth of the unit queue starts the summoning, and
 * removal of the player's hero raises the shrine again. The summoning is a chain of sequences
 * stepped once a frame: CouHeroReach turns the shrine and brings the ray down, then awaits
 * CouTempleDown, which sinks and opens it. The shrine's local height carries the state between the
 * two signals, since a height below zero means it has sunk. Fog around the temple is cleared at
 * the start of a summoning and given back at its end or when the client stops.
 */
#include "game/buildings/view/building_legionaries_hero_reach.h"

#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera_rig.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {
namespace {

constexpr float kShrineHeight = 3.7f;
constexpr float kRayFall = 100;  ///< metres
constexpr float kDegreesPerSound = 90;

}  // namespace

// A building without queues skips that subscription, but the watch for removed units starts either
// way and is stopped in OnClientStop.
void BuildingLegionariesHeroReach::OnClientStart() {
  if (const Ref<BuildingQueuesHandle> queues = refBuilding->RefBuildingQueuesHandle()) {
    queues->OnUnitsQueueUpdated.Add({this, &BuildingLegionariesHeroReach::OnUnitsQueueUpdated});
  }
  removedUnits.Start(RegistryWatch::Change::UnitRemoved, {this, &BuildingLegionariesHeroReach::OnUnitRemoved});
}

void BuildingLegionariesHeroReach::OnClientStop() {
  removedUnits.Stop();
  ShowSurroundings(false);
}

void BuildingLegionariesHeroReach::OnUnitsQueueUpdated(uint8_t costId, uint8_t quantity) {
  // The exchange stores the new count before the comparison, so a falling count is remembered too.
  // From 0 to 1 starts the show; from 1 to 0 only updates the field, which lets the next order
  // start it again.
  if (quantity <= std::exchange(quantityQueued, quantity)) return;
  StartSequence(CouHeroReach((*DictionarySOUnitCreateCost::Instance)[costId]->timeToCreate));
}

void BuildingLegionariesHeroReach::OnUnitRemoved(uint16_t unitId) {
  const Ref<Unit> unit = FindUnit(unitId);
  // All four tests must pass before the height is looked at: the unit can be found, is not being
  // torn down, belongs to this player and is of the hero's type.
  if (!unit || unit->IsTearingDown() || unit->PlayerIdCount() != PlayerIdCount() ||
      unit->SoUnitTypeId() != soUnitTypeHero->id)
    return;
  // Only the owner's phone has seen it sink.
  if (transformAnimationTemple->LocalPosition().y < 0) StartSequence(CouRestoreTemple());
}

Sequence BuildingLegionariesHeroReach::CouHeroReach(float seconds) {
  ShowSurroundings(true);
  // Starting at the threshold makes the first turn sound at once: 90 plus 0.25 degrees is over 90,
  // which leaves 0.25 towards the next sound.
  degreesSinceSound = kDegreesPerSound;
  // The ray's phase is taken off the end of the creation time: 20 seconds with a ray phase of 5
  // leave 15 for the wind-up. A result of zero or less skips the first loop.
  const float windUp = seconds - timeUntilRayFall;
  for (float elapsed = 0; elapsed < windUp; co_await NextFrame()) {
    elapsed += Time::Delta();
    Rotate(acAnimationRotationBeforeRayFall.Evaluate(Clamp01(elapsed / windUp)));
  }

  goRayFromSky->SetActive(true);
  refAudioSource->PlayOneShot(audioClipHeroReach);
  refParticlesCharge->Play();
  for (float elapsed = 0; elapsed < timeUntilRayFall; co_await NextFrame()) {
    elapsed += Time::Delta();
    Rotate(acAnimationRotationAfterRayFall.Evaluate(elapsed / timeUntilRayFall));
    const float height = acAnimationRayFall.Evaluate(elapsed / timeUntilRayFall);
    // At a curve value of 1 the ray stands at 103.7, and at 0 it rests at 3.7, the shrine's
    // height.
    goRayFromSky->SetLocalPosition(kUp * (height * kRayFall + kShrineHeight));
    // The curve decides the moment of the strike, and the sinking gets what is left of the phase.
    // A strike at 3.5 of 5 seconds leaves 1.5, so the whole still ends on time.
    if (height > 0) continue;
    goRayDispersionFloor->SetActive(true);
    CameraMovement::Instance->refCameraRig->AddImpulse(0.6f, 0.6f);
    co_await CouTempleDown(timeUntilRayFall - elapsed);
    co_return;
  }
}

Sequence BuildingLegionariesHeroReach::CouTempleDown(float seconds) {
  constexpr Vec3 kThinRay{0.1f, 10, 0.1f};
  constexpr float kOpensAt = 0.9f;
  // Kept so that each blend starts from the same scale and the ray can be given its full width
  // again for the next summoning.
  const Vec3 wideRay = goRayFromSky->LocalScale();
  bool open = false;
  for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    const float progress = elapsed / seconds;
    // Each frame closes a share of the angle that remains, so the shrine eases back to no
    // rotation. At speed 15 and 60 frames a second that share is a quarter; the clamp keeps long
    // frames from overshooting.
    transformAnimationTemple->SetLocalRotation(
        Slerp(transformAnimationTemple->LocalRotation(), Quat(), Clamp01(rotationSpeed * Time::Delta())));
    Sink(progress);
    goRayFromSky->SetLocalScale(Lerp(wideRay, kThinRay, acAnimationRayFallWhenTempleOpenGames.Evaluate(progress)));
    // The exchange is reached only from 0.9 onwards and lets one frame through, so the opening and
    // its sound happen once.
    if (progress < kOpensAt || std::exchange(open, true)) continue;
    refAnimator->SetBool("Open", true);
    refParticlesCharge->Stop();
    refAudioSource->PlayOneShot(audioClipTempleOpenGames);
  }

  // The ray flickers out.
  goRayDispersionFloor->SetActive(false);
  // One entry a frame: three shown, two hidden, one shown, and then it goes dark.
  for (const bool shown : {true, true, true, false, false, true}) {
    goRayFromSky->SetActive(shown);
    co_await NextFrame();
  }
  goRayFromSky->SetActive(false);
  goRayFromSky->SetLocalScale(wideRay);
  goRayFromSky->SetLocalPosition(kUp * (kRayFall + kShrineHeight));
  ShowSurroundings(false);
}

Sequence BuildingLegionariesHeroReach::CouRestoreTemple() {
  refAnimator->SetBool("Open", false);
  for (float elapsed = 0; elapsed < timeToRestoreTemple; co_await NextFrame()) {
    elapsed += Time::Delta();
    // Runs the sinking curve backwards: after 1 of 3 seconds the progress is about 0.67, and at
    // the end it is 0.
    Sink(1 - Clamp01(elapsed / timeToRestoreTemple));
  }
}

void BuildingLegionariesHeroReach::Rotate(float speedFactor) {
  const float degrees = rotationSpeed * speedFactor * Time::Delta();
  transformAnimationTemple->SetLocalRotation(AngleAxis(degrees, kUp) * transformAnimationTemple->LocalRotation());
  degreesSinceSound += degrees;
  if (degreesSinceSound <= kDegreesPerSound) return;
  // Subtracting instead of zeroing keeps the surplus: 92 degrees leave 2, so the sounds stay
  // evenly spaced over the turn.
  degreesSinceSound -= kDegreesPerSound;
  refAudioSource->PlayOneShot(audioClipRotationTemple);
}

void BuildingLegionariesHeroReach::Sink(float progress) {
  // A curve value of 1 puts the shrine at -3.7. OnUnitRemoved relies on this sign to tell a sunken
  // temple from a standing one.
  transformAnimationTemple->SetLocalPosition(kUp * (-kShrineHeight * acAnimationTempleDown.Evaluate(progress)));
}

void BuildingLegionariesHeroReach::ShowSurroundings(bool shown) {
  goFogWarCleaner->SetActive(shown);
  if (FogWarSetup::Instance) FogWarSetup::Instance->RefreshFogOfWar();
}

}  // namespace varnokast
