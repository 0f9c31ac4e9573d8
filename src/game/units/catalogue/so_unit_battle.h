/*
 * Holds the authored figures of one unit generation, with extra ones for heroes and villagers.
 * Generations form a chain through soUnitBattleNextGeneration, which the bonus damage tables
 * follow for attackers and receivers alike. The figures here are base values; the technology lists
 * beside them name what raises each one.
 */
#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"

namespace varnokast {

// Declared rather than included, since they are held only through Ref here. SOMultiplierDamage
// also refers back to SOUnitBattle, so the two headers could not include each other.
class SOMultiplierDamage;
class SOProjectileEffect;
class SOTechnology;
class SOUnitCreateCost;

// Each role is a bit of its own, so roles can be combined: Attacker with Hero is 1 + 32 = 33. None
// has no bits and matches no test for a role.
enum class UnitBehaviourType : uint8_t {
  None = 0,
  Attacker = 1,
  Worker = 2,
  Healer = 4,
  AttackerOfBuilder = 8,
  InsideBuilding = 16,
  Hero = 32
};
DESCRIBE_FLAGS(UnitBehaviourType, None, Attacker, Worker, Healer, AttackerOfBuilder, InsideBuilding, Hero)

/// One generation of a unit. Each figure has a list of the technologies that add their value to it.
class SOUnitBattle : public Asset {
 public:
  using Technologies = std::vector<Ref<SOTechnology>>;

  Sprite spriteUnitType;
  LocalizedText localizedUnitName;
  LocalizedText localizedUnitDescription;
  UnitBehaviourType unitBehaviourType = UnitBehaviourType::None;
  float unitShadowRadius = 2.5f;
  float unitRadius = 0;
  // Read when the unit starts on the server, where it picks the damage masks for both units and
  // buildings.
  bool applyDamageToAlly = false;
  bool applyDamageToBuilding = true;
  // The cost under which PlayerUnitCreationQuantity counts this unit. It is followed without a
  // check, so a unit that is counted needs one.
  Ref<SOUnitCreateCost> soUnitCreateCostOwner;
  // Empty for the last generation. The chain must not lead back to itself, because the bonus
  // damage setup walks it until it finds an empty link.
  Ref<SOUnitBattle> soUnitBattleNextGeneration;
  Ref<SOProjectileEffect> sOProjectileEffect;  ///< none for a unit that fights hand to hand

  // Signed 16-bit values, like the bonus damage, so 32767 is the highest that fits.
  int16_t healthPoints = 0;
  int16_t damage = 0;
  int16_t armor = 0;
  // The three ranges are whole metres from 0 to 255.
  uint8_t visionRange = 0;  ///< metres
  uint8_t attackRange = 0;  ///< metres
  uint8_t minAttackRange = 0;  ///< metres
  float accuracy = 0;  ///< the chance of a hit
  float speed = 0;  ///< metres a second
  float damagerMakerRadius = 0;  ///< of an area hit
  float attackingAnimationTime = 0;  ///< seconds
  float projectileAnimationTime = 0;  ///< seconds of flight
  float attackReloadTime = 2;  ///< seconds

  Technologies arraySoTechnologiesToImproveHealthPoints;
  Technologies arraySoTechnologiesToImproveDamage;
  Technologies arraySoTechnologiesToImproveArmor;
  Technologies arraySoTechnologiesToImproveVisionRange;
  Technologies arraySoTechnologiesToImproveAttackRange;
  Technologies arraySoTechnologiesToImproveMinAttackRange;
  Technologies arraySoTechnologiesToImproveAccuracy;
  Technologies arraySoTechnologiesToImproveSpeed;
  // The odd one out: this class has no population figure of its own for the list to raise.
  Technologies arraySoTechnologiesToImprovePopulationCost;
  Technologies arraySoTechnologiesToImproveDamagerMakerRadius;
  Technologies arraySoTechnologiesToImproveAttackingAnimationTime;
  Technologies arraySoTechnologiesToImproveProjectileAnimationTime;
  Technologies arraySoTechnologiesToImproveAttackReloadTime;

  /// Later generations inherit these.
  std::vector<Ref<SOMultiplierDamage>> arraySoMultiplierDamage;

  // Not in the authored list below, since the place depends on which empires are in the battle and
  // the order they were added. A byte has room for 256 places, 0 to 255.
  uint8_t Id = 0;  ///< its place in this battle's catalogue

  const std::string& UnitName() const { return localizedUnitName.Get(); }
  const std::string& UnitDescription() const { return localizedUnitDescription.Get(); }

  // Names each field above except Id, so a new authored figure has to be added here as well.
  AUTHORED(SOUnitBattle, Asset,
           (spriteUnitType, localizedUnitName, localizedUnitDescription, unitBehaviourType, unitShadowRadius,
            unitRadius, applyDamageToAlly, applyDamageToBuilding, soUnitCreateCostOwner, soUnitBattleNextGeneration,
            sOProjectileEffect, healthPoints, damage, armor, visionRange, attackRange, minAttackRange, accuracy, speed,
            damagerMakerRadius, attackingAnimationTime, projectileAnimationTime, attackReloadTime,
            arraySoTechnologiesToImproveHealthPoints, arraySoTechnologiesToImproveDamage,
            arraySoTechnologiesToImproveArmor, arraySoTechnologiesToImproveVisionRange,
            arraySoTechnologiesToImproveAttackRange, arraySoTechnologiesToImproveMinAttackRange,
            arraySoTechnologiesToImproveAccuracy, arraySoTechnologiesToImproveSpeed,
            arraySoTechnologiesToImprovePopulationCost, arraySoTechnologiesToImproveDamagerMakerRadius,
            arraySoTechnologiesToImproveAttackingAnimationTime, arraySoTechnologiesToImproveProjectileAnimationTime,
            arraySoTechnologiesToImproveAttackReloadTime, arraySoMultiplierDamage))
};

class SOUnitBattleHero : public SOUnitBattle {
 public:
  Sprite spriteButtonUnitHero;
  float timeReloadSpecialAbility = 0;  ///< seconds
  float radiusSpecialAbility = 0;  ///< metres

 protected:
  // Protected, so other code cannot construct a plain hero entry and needs a derived class.
  SOUnitBattleHero() = default;

  AUTHORED(SOUnitBattleHero, SOUnitBattle, (spriteButtonUnitHero, timeReloadSpecialAbility, radiusSpecialAbility))
};

// The three figures work together: with 2 units of a resource every 0.5 seconds and room for 10, a
// full load takes 5 intervals, or 2.5 seconds.
class SOUnitBattleVillager : public SOUnitBattle {
 public:
  int16_t maxQuantityResourcesCollected = 0;  ///< what he can carry
  float intervalTimeToCollectEachResource = 0;  ///< seconds
  int16_t quantityResourceCollectedByIntervalTime = 0;

  // These lists match the three figures above, one each and in the same order.
  Technologies arraySoTechnologiesMaxQuantityResourcesCollected;
  Technologies arraySoTechnologiesIntervalTimeToCollectEachResource;
  Technologies arraySoTechnologiesQuantityResourceCollectedByIntervalTime;

  AUTHORED(SOUnitBattleVillager, SOUnitBattle,
           (maxQuantityResourcesCollected, intervalTimeToCollectEachResource, quantityResourceCollectedByIntervalTime,
            arraySoTechnologiesMaxQuantityResourcesCollected, arraySoTechnologiesIntervalTimeToCollectEachResource,
            arraySoTechnologiesQuantityResourceCollectedByIntervalTime))
};

}  // namespace varnokast
