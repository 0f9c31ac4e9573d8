/*
 * Turns changes of the synced health into events, and guards the moment of death. Writes go
 * through SetHealthPoints, and OnHealthChanged then decides whether they were a death, a gain or a
 * loss.
 */
#include "game/units/entity/health_points_component.h"

#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"

namespace varnokast {

void HealthPointsComponent::AddHealth(int16_t amount) {
  if (!ImmuneToDamage) SetHealthPoints(Wrap<int16_t>(HealthPoints() + amount));
}

bool HealthPointsComponent::TakeDamage(int16_t damage) {
  if (ImmuneToDamage) return false;
  const auto left = Wrap<int16_t>(HealthPoints() - damage);
  // Set before the health is written, so that a hit dealt in reaction to this death is refused.
  // With 5 health, a hit of 8 leaves -3 and returns true.
  ImmuneToDamage = left <= 0;
  SetHealthPoints(left);
  return left <= 0;
}

void HealthPointsComponent::SetupTechnologies(std::span<const Ref<SOTechnology>> technologies) {
  subscriptions.Add(*Player().RefDictionaryTechnologiesPlayer, technologies,
                    [this](float value) { OnTechnologyHealthPointsResearched(value); });
}

// Raising both keeps the wounds as they were: 60 of 100 with a value of 20 becomes 80 of 120.
void HealthPointsComponent::OnTechnologyHealthPointsResearched(float value) {
  SetHealthPointsMax(Wrap<int16_t>(HealthPointsMax() + TruncateToInt(value)));
  SetHealthPoints(Wrap<int16_t>(HealthPoints() + TruncateToInt(value)));
}

void HealthPointsComponent::OnHealthChanged(int16_t previous, int16_t next, bool asServer) {
  if (next <= 0) {
    if (asServer) isDeath.Set(true);
    OnDeath.Raise();
  } else if (next >= previous) {
    OnAddHealthPoints.Raise();
  } else {
    OnReciveDamage.Raise();
    if (asServer) onHurtInServer.Raise();
    if (!asServer && CanPlaySoundHealthLose()) onAttacked.Raise();
  }
}

}  // namespace varnokast
