/*
 * Two timers that drain health on the server alone. One counts up and deals ordinary damage; the
 * other counts down and lowers the number directly, while health is at or below a share of its
 * maximum.
 */
#include "game/units/damage/bleeding.h"

#include "game/units/entity/health_points_component.h"

namespace varnokast {

void UnitHealthPointsBleeding::OnStart() { refHealthPointsComponent = GetComponentInParent<HealthPointsComponent>(); }

void UnitHealthPointsBleeding::OnUpdate() {
  if (!refHealthPointsComponent->IsServer()) return;
  if ((actualTimeIntervalToBleedLittleBit += Time::Delta()) <= timeIntervalToBleedLittleBit) return;
  actualTimeIntervalToBleedLittleBit = 0;
  refHealthPointsComponent->TakeDamage(bleedHealthQuantityPerEachInterval);
}

void RemoveHealthPointsByBleedingDamageComponent::OnStart() {
  refHealthPointsComponent = GetComponent<HealthPointsComponent>();
}

void RemoveHealthPointsByBleedingDamageComponent::OnUpdate() {
  HealthPointsComponent& health = *refHealthPointsComponent;
  if (!health.IsServer()) return;
  const bool bleeds = health.HealthPointsNormalized() <= thresholdHealthPointsToBleeding;
  health.SetCanPlaySoundHealthLose(!bleeds);
  // Above the threshold the countdown stands still, because the first test ends the line. It
  // begins at 0, so the first loss comes at once.
  if (!bleeds || (actualTimeToRemoveHealthPoints -= Time::Delta()) > 0) return;
  actualTimeToRemoveHealthPoints = intervalTimeToRemoveHealthPoints;
  health.SetHealthPoints(Wrap<int16_t>(health.HealthPoints() - quantityHealthPoints));
}

}  // namespace varnokast
