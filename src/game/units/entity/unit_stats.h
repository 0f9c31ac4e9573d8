/*
 * Keeps a unit's research bonuses apart from its base figures, which stay in the shared generation
 * data. SetDictionaryTechnologies starts the flow of bonuses, and the getters can be called before
 * it, when they give the bare base figures.
 */
#pragma once

#include "game/units/entity/technology_subscriptions.h"

namespace varnokast {

class Unit;

/// A unit's figures: those of its current generation plus what its owner has researched. Each peer works out its own.
class UnitStats {
 public:
  explicit UnitStats(const Unit& unit) : refUnit(unit) {}

  void SetDictionaryTechnologies(DictionaryTechnologiesPlayer& research);
  // Stops further changes but leaves the bonuses as they are, so the getters still count them.
  void Destroy() { subscriptions.Clear(); }

  int16_t HealthPoints() const;
  int16_t Damage() const;
  int16_t Armor() const;
  uint8_t VisionRange() const;
  uint8_t AttackRange() const;
  uint8_t MinAttackRange() const;
  float Accuracy() const;
  float Speed() const;
  float DamagerMakerRadius() const;
  float AttackingAnimationTime() const;
  float ProjectileAnimationTime() const;
  float AttackReloadTime() const;

 private:
  // Held by reference and read in each getter, so the unit must outlive its stats.
  const Unit& refUnit;
  TechnologySubscriptions subscriptions;

  // These are sums of changes, not final figures, and only the research callbacks write them.
  int16_t healthPointsResearched = 0;
  int16_t damageResearched = 0;
  int16_t armorResearched = 0;
  int16_t visionRangeResearched = 0;
  uint8_t attackRangeResearched = 0;
  uint8_t minAttackRangeResearched = 0;
  float accuracyResearched = 0;
  float speedResearched = 0;
  float damagerMakerRadiusResearched = 0;
  float attackingAnimationTimeResearched = 0;
  float projectileAnimationTimeResearched = 0;
  float attackReloadTimeResearched = 0;
};

}  // namespace varnokast
