/*
 * Runs the object that a hero's cast leaves behind. On the server CouLive waits for the subclass's
 * CouTakeEffect and then despawns the object, so the length of that sequence is the object's
 * lifetime. Clients only show particles and raise the cast event; the raising and healing are
 * started by the server.
 */
#include "game/units/heroes/special_ability_hero.h"

#include "game/units/entity/unit.h"
#include "game/units/heroes/so_unit_battle_heroes.h"
#include "game/units/registry/dictionary_collider_units.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "game/units/resurrection/skull_heads.h"
#include "game/world/fog_of_war/unit_fog_war.h"
#include "platform/render/particle_emitter.h"

namespace varnokast {

namespace {

using AbilityBuffer = std::array<Collider*, 75>;

}  // namespace

Sequence SpecialAbilityHero::CouLive() {
  co_await CouTakeEffect();
  Despawn();
}

void SpecialAbilityHero::OnClientStart() {
  refUnitBoundsDinamycFogWar->SetEnabled(!IsOwner());
  refParticleSystem->Play();
  onCast.Raise();
}

// Set again in each frame, because the fog over the object can change while it lives.
void SpecialAbilityHero::OnUpdate() { refParticleSystem->visible = !refUnitBoundsDinamycFogWar->IsHide(); }

Sequence SpecialAbilityHeroZovezivuzir::CouTakeEffect() {
  // The query fills this fixed array, so one sweep handles at most 75 colliders.
  AbilityBuffer buffer;
  for (const Collider* hit :
       OverlapSphere(Position(), soUnitBattleHero->radiusSpecialAbility, layerMaskSkullHeadToRessurect, buffer)) {
    if (const auto skull = hit->GetComponent<MechanicEmpireZovezivuzirSkullHeadToResurrect>())
      skull->ExecuteRessurect(PlayerIdLogin());
  }
  // The skulls are dealt with at once. The wait only keeps the object, and so its particles, from
  // being despawned straight away.
  co_await Seconds(5);
}

// The interval is counted down frame by frame, and the heal comes in the frame after it has run out, so the first heal
// is in the first frame and each later one a frame past the interval.
Sequence SpecialAbilityHeroLegionaries::CouTakeEffect() {
  const Ref<SOUnitBattleHeroLegionaries> data = soUnitBattleHero.As<SOUnitBattleHeroLegionaries>();
  const LayerMask ownUnits = LayerMaskSetupForCollisions::UnitLayerOf(PlayerIdCount());
  // Starting at 0 makes the first pass heal without waiting.
  float actualTimeIntervalToHealth = 0;
  float actualTimeHealingUnitsAlly = 0;
  while (true) {
    if (actualTimeIntervalToHealth <= 0) {
      // With an interval of 1 and frames of 0.25 seconds, four frames bring the countdown to 0 and
      // the fifth heals, 1.25 seconds after the last heal.
      actualTimeIntervalToHealth = data->timeIntervalToHealth;
      AbilityBuffer buffer;
      for (const Collider* hit : OverlapSphere(Position(), data->radiusSpecialAbility, ownUnits, buffer)) {
        if (Unit* unit = DictionaryColliderUnits::Instance->GetComponent(hit))
          unit->AddHealthPoints(data->healthAmountSpecialAbility);
      }
    } else {
      actualTimeIntervalToHealth -= Time::Delta();
    }
    actualTimeHealingUnitsAlly += Time::Delta();
    // Tested after the heal, so even a total time of 0 heals once.
    if (actualTimeHealingUnitsAlly > data->timeHealingUnitsAlly) co_return;
    co_await NextFrame();
  }
}

}  // namespace varnokast
