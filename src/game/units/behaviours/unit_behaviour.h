#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"
#include "game/units/behaviours/unit_behaviours.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace varnokast {

class Unit;
class UnitStats;

/// A unit's state machine. It runs on the server; of the clients only the owner learns the behaviour and the stance.
///
/// A request stores its arguments and then asks for the change, which may be refused without a word. Each kind of unit
/// overrides the `EnterTo…` handlers of the behaviours that it has.
class UnitBehaviour : public NetworkBehaviourReconnect {
 public:
  Ref<Unit> refUnit;

 protected:
  // What every frame reads lies beside the unit and the sides that the base keeps, on one line of memory.
  float actualTimeToRestrictAnyBehaviourChange = 0;  ///< seconds
  LayerMask layerMaskUnitsEnemy;
  LayerMask layerMaskUnitsAlly;
  LayerMask layerMaskUnitsToApplyDamage;
  // A fighter's countdowns, which its update counts down at every frame right after the lock. They stand here rather
  // than in the fighter's own part, which begins many lines further on, so that the update reads this line alone.
  float actualAttackingAnimationTime = 0;  ///< seconds
  float actualAttackReloadTime = 0;  ///< seconds; runs only once the animation has
  float actualTimeToDamagerMakerExecute = 0;  ///< the delay of the next hit

 private:
  bool forceToSetBehaviour = false;
  bool runsToDeathAfterLock = false;
  bool marchesFromSpawn = false;  ///< its attack-move is the walk from where it came out
  bool leftSpawnMarch = false;  ///< the change under way ends that walk

 protected:
  LayerMask layerMaskBuildingsToApplyDamage;
  LayerMask layerMaskBuildingsEnemy;

 public:
  float radiusToAlertUnitsAlly = 3;  ///< metres
  /// Raised on clients as a blow or shot begins.
  Event<> eventOnWeaponAttack;
  /// Raised on the owner's client.
  Event<> onStanceChanged;
  Event<UnitBehaviours> onBehaviourChanged;

  ServerCall<> RpcSetUnitStateAttack{this, &UnitBehaviour::TakeAttackStance, {.ownerOnly = true}};
  ServerCall<> RpcSetUnitStateDefend{this, &UnitBehaviour::TakeDefendStance, {.ownerOnly = true}};

  UnitBehaviours ActualUnitBehaviour() const { return actualUnitBehaviour.Get(); }
  UnitAttackState Stance() const { return unitAttackState.Get(); }
  bool IsUnitBehaviourDefend() const { return ActualUnitBehaviour() == UnitBehaviours::Defend; }
  /// On clients: what it faces while it stands. Zero for nothing.
  Vec3 LookToPositionWhenExecuteActualBehaviour() const { return lookToPositionWhenExecuteActualBehaviour; }
  void PrefetchLook() const { __builtin_prefetch(&lookToPositionWhenExecuteActualBehaviour); }
  LayerMask LayerMaskBuildingsOwn() const;

  // For the server.
  void SetActualUnitBehaviour(UnitBehaviours next);
  /// The only way out of `Creating` and `RunToDeath`.
  void ForceSetBehaviour(UnitBehaviours next);
  void SetBehaviourIdle(Vec3 position) { Request(UnitBehaviours::Idle, position); }
  void SetBehaviourDefend(Vec3 position) { Request(UnitBehaviours::Defend, position); }
  void SetBehaviourWork(Vec3 position) { Request(UnitBehaviours::Work, position); }
  void SetBehaviourBuild(Vec3 position) { Request(UnitBehaviours::Build, position); }
  void SetBehaviourMoveToPosition(Vec3 position);
  void SetBehaviourMoveToPositionAttacking(Vec3 position);
  /// The walk of a unit that has just come out: any later attack-move takes its place.
  void SetBehaviourMoveToPositionAttackingFromSpawn(Vec3 position);
  void SetBehaviourSpecialAttack(Vec3 position);
  void SetBehaviourAttackUnits(Vec3 position, bool fromPlayerSelection, std::vector<uint16_t> ids);
  void SetBehaviourAttackBuildings(Vec3 position, bool fromPlayerSelection, std::vector<uint16_t> ids);
  void SetBehaviourPatrolAddPoint(Vec3 position);
  void SetBehaviourPatrol() { SetActualUnitBehaviour(UnitBehaviours::Patrol); }
  /// Refused during a lock, it applies when that ends.
  void SetBehaviourRunToDeath();
  /// Never refused, and enters nothing.
  void SetBehaviourCreating() { actualUnitBehaviour.Set(UnitBehaviours::Creating); }

  void CleanPatrolPoints() { listPatrolPoints.clear(); }
  bool UnitHavePatrolPoints() const { return !listPatrolPoints.empty(); }

 protected:
  UnitBehaviour() = default;

  void OnNetworkStart() override;

  virtual void OnUnitBehaviourChanged() {}
  virtual void EnterToBehaviourIdle(Vec3) {}
  virtual void EnterToBehaviourDefend(Vec3) {}
  virtual void EnterToBehaviourAttackUnits(Vec3) {}
  virtual void EnterToBehaviourAttackBuildings(Vec3) {}
  virtual void EnterToBehaviourWork(Vec3) {}
  virtual void EnterToBehaviourBuild(Vec3) {}
  virtual void EnterToBehaviourMoveToPosition(Vec3) {}
  virtual void EnterToBehaviourPatrol() {}
  virtual void EnterToBehaviourMoveToPositionAttacking(Vec3) {}
  virtual void EnterToBehaviourSpecialAttack(Vec3) {}
  virtual void EnterToBehaviourRunToDeath() {}

  const UnitStats& RefUnitStats() const;
  /// The attack-move just asked for repeats one under way, which goes on instead.
  bool RepeatsAttackMove() const;
  /// Ends whatever it was doing, and starts this.
  void Run(Sequence behaviour);
  /// Counts down the lock.
  void AdvanceRestriction();
  Sequence CouBehaviourRunToDeath(float distance);
  /// On clients.
  void LookAtForAWhile(Vec3 point, float seconds);

  UnitBehaviours previousUnitBehaviour{};
  bool attackFromPlayerSelection = false;
  OrderedSet<uint16_t> hashSetUnitBattleIDEnemySelected;
  OrderedSet<uint16_t> hashSetBuildingIDEnemySelected;
  /// While above 0, every change is refused.
  std::vector<Vec3> listPatrolPoints;
  int currentPatrolPoint = 0;

 private:
  bool ChangeOfBehaviourCantBeExecuted() const;
  void Request(UnitBehaviours next, Vec3 position);
  void RequestAttack(UnitBehaviours next, Vec3 position, bool fromPlayerSelection);
  void Enter(UnitBehaviours behaviour);
  void TakeAttackStance() { unitAttackState.Set(UnitAttackState::Attack); }
  void TakeDefendStance();
  void OnActualUnitBehaviourChanged(UnitBehaviours previous, UnitBehaviours next, bool asServer);
  void OnStanceChanged(UnitAttackState previous, UnitAttackState next, bool asServer);
  Sequence CouResetLookToPositionWhenExecuteActualBehaviour(float seconds);

  Synced<UnitBehaviours> actualUnitBehaviour{
      this, &UnitBehaviour::OnActualUnitBehaviourChanged, {.readers = Readers::Owner}};
  Synced<UnitAttackState> unitAttackState{this, &UnitBehaviour::OnStanceChanged, {.readers = Readers::Owner}};

  Vec3 positionOnWorldToStartBehaviour;
  Vec3 lookToPositionWhenExecuteActualBehaviour;

  AUTHORED(UnitBehaviour, NetworkBehaviourReconnect, (refUnit, radiusToAlertUnitsAlly, eventOnWeaponAttack))
};

}  // namespace varnokast
