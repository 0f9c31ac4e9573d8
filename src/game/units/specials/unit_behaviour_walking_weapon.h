#pragma once

#include "game/units/soldiers/unit_behaviour_battle.h"

namespace varnokast {

/// A unit that takes no target: every attack is a walk to a place, and it does its harm on the way.
class UnitBehaviourWalkingWeapon : public UnitBehaviourBattle {
 protected:
  /// Runs beside every walk. Its hits are area hits, so the unit's asset needs a radius.
  virtual Sequence CouHarmOnTheWay() = 0;

 private:
  void EnterToBehaviourAttackUnits(Vec3 position) override { EnterToBehaviourMoveToPosition(position); }
  void EnterToBehaviourAttackBuildings(Vec3 position) override { EnterToBehaviourMoveToPosition(position); }
  void EnterToBehaviourMoveToPosition(Vec3 position) override;
  void EnterToBehaviourMoveToPositionAttacking(Vec3 position) override;
  void EnterToBehaviourPatrol() override;
  Sequence CouWalk();

  AUTHORED(UnitBehaviourWalkingWeapon, UnitBehaviourBattle, ())
};

/// Blows itself up when it touches an enemy. Hit while idle, it walks at its attacker.
class UnitBehaviourSkelbomber : public UnitBehaviourWalkingWeapon {
 private:
  Sequence CouHarmOnTheWay() override { return CouExplodeWhenEnemyInRadius(); }
  Sequence CouExplodeWhenEnemyInRadius();
  void ReactToAttackFrom(Vec3 place) override;
  bool TouchesEnemy();

  AUTHORED(UnitBehaviourSkelbomber, UnitBehaviourWalkingWeapon, ())
};

/// Strikes around itself every few metres: its reload time is read as that distance. Hit while idle, it walks away.
class UnitBehaviourWreckingBones : public UnitBehaviourWalkingWeapon {
 private:
  void OnNetworkStart() override;
  Sequence CouHarmOnTheWay() override { return CouExecuteDamageAround(); }
  Sequence CouExecuteDamageAround();
  void ReactToAttackFrom(Vec3 place) override;

  Vec3 previousPosition;
  float distanceWalkedToAttack = 0;

  AUTHORED(UnitBehaviourWreckingBones, UnitBehaviourWalkingWeapon, ())
};

}  // namespace varnokast
