/*
 * Adds research bonuses to the figures of a unit's generation. SetDictionaryTechnologies
 * subscribes to the technologies that the generations list, and the callbacks add up their values
 * in the bonus fields. Each getter adds its field to the base figure at the moment of the call, so
 * a change of generation needs no update here.
 */
#include "game/units/entity/unit_stats.h"

#include "game/units/entity/unit.h"

namespace varnokast {

void UnitStats::SetDictionaryTechnologies(DictionaryTechnologiesPlayer& research) {
  const auto follow = [&]<class T>(const SOUnitBattle::Technologies& technologies, T& bonus) {
    // The callback outlives this call. It refers to a field of this object, not to the lambda's
    // parameter, so the object must stay at its address until Destroy clears the subscriptions.
    subscriptions.Add(research, technologies, [&bonus](float value) {
      if constexpr (std::integral<T>) {
        // Each value is cut to a whole number before it is added: 2.9 adds 2, and two values of
        // 0.5 add nothing, while a float bonus would grow by 1.
        bonus = Wrap<T>(bonus + TruncateToInt(value));
      } else {
        bonus += value;
      }
    });
  };
  // Takes in the lists of all the generations, so that no new subscription is needed when the unit
  // passes to another one.
  for (const Ref<SOUnitBattle>& generation : refUnit.arraySoUnitBattlePerGeneration) {
    follow(generation->arraySoTechnologiesToImproveHealthPoints, healthPointsResearched);
    follow(generation->arraySoTechnologiesToImproveDamage, damageResearched);
    follow(generation->arraySoTechnologiesToImproveArmor, armorResearched);
    follow(generation->arraySoTechnologiesToImproveVisionRange, visionRangeResearched);
    follow(generation->arraySoTechnologiesToImproveAttackRange, attackRangeResearched);
    follow(generation->arraySoTechnologiesToImproveMinAttackRange, minAttackRangeResearched);
    follow(generation->arraySoTechnologiesToImproveAccuracy, accuracyResearched);
    follow(generation->arraySoTechnologiesToImproveSpeed, speedResearched);
    follow(generation->arraySoTechnologiesToImproveDamagerMakerRadius, damagerMakerRadiusResearched);
    follow(generation->arraySoTechnologiesToImproveAttackingAnimationTime, attackingAnimationTimeResearched);
    follow(generation->arraySoTechnologiesToImproveProjectileAnimationTime, projectileAnimationTimeResearched);
    follow(generation->arraySoTechnologiesToImproveAttackReloadTime, attackReloadTimeResearched);
  }
}

int16_t UnitStats::HealthPoints() const {
  // The sum is narrowed only at the end, and one out of range wraps instead of stopping at the
  // limit: 32760 + 10 gives -32766.
  return Wrap<int16_t>(refUnit.SoUnitBattle().healthPoints + healthPointsResearched);
}
int16_t UnitStats::Damage() const { return Wrap<int16_t>(refUnit.SoUnitBattle().damage + damageResearched); }
int16_t UnitStats::Armor() const { return Wrap<int16_t>(refUnit.SoUnitBattle().armor + armorResearched); }
uint8_t UnitStats::VisionRange() const {
  return Wrap<uint8_t>(refUnit.SoUnitBattle().visionRange + visionRangeResearched);
}
uint8_t UnitStats::AttackRange() const {
  // A reduction works although the bonus is unsigned: -2 is held as 254, and with a base of 10 the
  // sum 264 wraps to 8.
  return Wrap<uint8_t>(refUnit.SoUnitBattle().attackRange + attackRangeResearched);
}
uint8_t UnitStats::MinAttackRange() const {
  return Wrap<uint8_t>(refUnit.SoUnitBattle().minAttackRange + minAttackRangeResearched);
}
// The float figures are plain sums without limits, so a reduction larger than the base gives a
// negative result.
float UnitStats::Accuracy() const { return refUnit.SoUnitBattle().accuracy + accuracyResearched; }
float UnitStats::Speed() const { return refUnit.SoUnitBattle().speed + speedResearched; }
float UnitStats::DamagerMakerRadius() const {
  return refUnit.SoUnitBattle().damagerMakerRadius + damagerMakerRadiusResearched;
}
float UnitStats::AttackingAnimationTime() const {
  return refUnit.SoUnitBattle().attackingAnimationTime + attackingAnimationTimeResearched;
}
float UnitStats::ProjectileAnimationTime() const {
  return refUnit.SoUnitBattle().projectileAnimationTime + projectileAnimationTimeResearched;
}
float UnitStats::AttackReloadTime() const {
  return refUnit.SoUnitBattle().attackReloadTime + attackReloadTimeResearched;
}

}  // namespace varnokast
