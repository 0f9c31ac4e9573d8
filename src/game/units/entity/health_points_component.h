#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/units/entity/technology_subscriptions.h"
#include "platform/base/prefetch.h"
#include "platform/net/synced.h"

namespace varnokast {

/// The health of a unit or building. The server writes it; the events are raised on every side, so twice on a host.
class HealthPointsComponent : public NetworkBehaviourReconnect {
 public:
  Event<> OnDeath;
  Event<> OnReciveDamage;
  Event<> OnAddHealthPoints;
  /// As `OnReciveDamage`, for the rules, which must not hear of a hit twice.
  Event<> onHurtInServer;
  /// Raised on clients for damage that is worth an alarm.
  Event<> onAttacked;

  bool ImmuneToDamage = false;  ///< on this peer only

  int16_t HealthPoints() const { return health.Get(); }
  int16_t HealthPointsMax() const { return maximum.Get(); }
  float HealthPointsNormalized() const {
    return HealthPointsMax() > 0 ? static_cast<float>(HealthPoints()) / HealthPointsMax() : 1;
  }
  /// For a walk over many: asks the memory for what `HealthPointsNormalized` reads.
  void PrefetchLevel() const {
    PrefetchWhole(health);
    PrefetchWhole(maximum);
  }
  bool IsDeath() const { return isDeath.Get(); }
  bool CanPlaySoundHealthLose() const { return canPlaySoundHealthLose.Get(); }

  // For the server.
  void SetHealthPoints(int16_t value) { health.Set(value); }
  void SetHealthPointsMax(int16_t value) { maximum.Set(value); }
  void SetCanPlaySoundHealthLose(bool value) { canPlaySoundHealthLose.Set(value); }
  /// Knows no maximum.
  void AddHealth(int16_t amount);
  /// Whether this is the hit that killed. From then on it is immune, so only one hit is told so.
  bool TakeDamage(int16_t damage);
  /// Each adds its value to health and maximum, now or when it is researched.
  void SetupTechnologies(std::span<const Ref<SOTechnology>> technologies);

 private:
  void OnServerStop() override { subscriptions.Clear(); }
  void OnTechnologyHealthPointsResearched(float value);
  void OnHealthChanged(int16_t previous, int16_t next, bool asServer);

  Synced<bool> isDeath{this};
  Synced<int16_t> health{this, &HealthPointsComponent::OnHealthChanged};
  Synced<int16_t> maximum{this};
  Synced<bool> canPlaySoundHealthLose{this, {.initial = true}};
  TechnologySubscriptions subscriptions;

  AUTHORED(HealthPointsComponent, NetworkBehaviourReconnect, (OnDeath, OnReciveDamage, OnAddHealthPoints))
};

}  // namespace varnokast
