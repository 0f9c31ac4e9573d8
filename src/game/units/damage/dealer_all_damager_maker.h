#pragma once

#include "game/core/singleton.h"
#include "platform/base/curve.h"

namespace varnokast {

class Building;
class SOUnitBattle;
class Unit;

/// A hit on its way. It holds the attacker's figures, so it lands even if he has died.
struct DamagerMaker {
  uint8_t playerIdCountAttacker = 0;
  float TimeToExecuteDamage = 0;  ///< seconds
  Ref<SOUnitBattle> Attacker;
  Vec3 PositionWorldToAttack;
  int16_t Damage = 0;
  float Radius = 0;  ///< 0 for a hit on the targets alone
  float Accuracy = 0;
  Ref<Unit> UnitEnemyTarget;
  LayerMask LayerMaskUnitsEnemy;
  Ref<Building> BuildingEnemyTarget;
  LayerMask LayerMaskBuildingsEnemy;
  Vec3 AttackerPosition;
  bool ApplyDamageToBuildings = false;  ///< for an area hit
};

/// Lands every hit of the battle, on the server, against the world as it is when the hit's delay ends.
class DealerAllDamagerMaker : public Singleton<DealerAllDamagerMaker> {
 public:
  /// The chance of a hit, from 15 m or more away (0) to point-blank (1).
  Curve acAttackPrecisionOverDistance;
  /// The share of an area hit's damage, from its centre (0) to its rim (1).
  Curve acDamageAmountOverDistance;
  /// The chance of hitting a unit that runs across or away (0), up to straight at the shooter (1).
  Curve acAttackPrecisionRunDirection;

  Event<const DamagerMaker&> OnUnitsKilled_DamagerMaker;
  Event<const DamagerMaker&> OnBuildingKilled_DamagerMaker;
  // Also raised for a miss, with 0.
  Event<const DamagerMaker&, int16_t> OnUnitsDamage_DamagerMaker_DamageApplied;
  Event<const DamagerMaker&, int16_t> OnBuildingDamage_DamagerMaker_DamageApplied;

  void AddDamagerMaker(const Unit& attacker, Ref<Unit> targetUnit, Ref<Building> targetBuilding, Vec3 position,
                       LayerMask units, LayerMask buildings, float delay);
  /// A tower's hit, which no technology improves.
  void AddDamagerMaker(const Building& attacker, Ref<Unit> targetUnit, Ref<Building> targetBuilding, Vec3 position,
                       LayerMask units, LayerMask buildings, float delay);
  void AddDamagerMakerArea(const Unit& attacker, float radius, bool applyDamageToBuildings, Vec3 position,
                           LayerMask units, LayerMask buildings, float delay);

 private:
  void OnUpdate() override;
  void HitTargets(const DamagerMaker& hit) const;
  void HitArea(const DamagerMaker& hit) const;
  float Closeness(const DamagerMaker& hit, Vec3 target) const;
  float ChanceToHit(const DamagerMaker& hit, const Unit& target) const;
  void Apply(const DamagerMaker& hit, Unit& target, int16_t damage) const;
  void Apply(const DamagerMaker& hit, Building& target, int16_t damage) const;

  std::vector<DamagerMaker> damagerMakersPending;

  AUTHORED(DealerAllDamagerMaker, Singleton,
           (acAttackPrecisionOverDistance, acDamageAmountOverDistance, acAttackPrecisionRunDirection))
};

}  // namespace varnokast
