#pragma once

#include "game/buildings/defence/building_behaviour.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced_timer.h"

namespace varnokast {

class SOUnitBattle;
class Unit;
class UnitFogWar;

/// A tower. Once finished, it shoots at the enemy units in its range, with figures that no technology improves.
class BuildingBehaviourAttack : public BuildingBehaviour {
 public:
  float refBuildingHeightForProjectileAttack = 5;
  Ref<UnitFogWar> refUnitFogWar;
  /// Raised on clients as each attack begins.
  Event<> eventOnWeaponAttack;
  /// Raised on the phone of the player who is attacked.
  Event<> OnVisibleInFogWar;

 private:
  void OnServerStart() override;
  void OnUpdate() override { syncTimerDamagerMakerExecute.Advance(Time::Delta()); }
  void EnterToBehaviourIdle() override;
  void EnterToBehaviourDefend() override;
  void EnterToBehaviourAttackUnits() override;
  void EnterToBehaviourAttackBuildings() override;
  void OnRemoveBuildingIdFromServer(uint16_t id) override;
  void OnRemoveUnitBattleIdFromServer(uint16_t id) override;
  Sequence CouBehaviourDefend() override;
  Sequence CouBehaviourAttackUnits() override;

  const SOUnitBattle& Figures() const;
  void RefreshEnemiesInRange();
  void ReviewTarget();
  void Shoot();
  void ShowAttack(int targetPlayerIdCount);
  void ShowProjectile(float x, float z, float flightTime);

  ObserversCall<int> RpcAttackAnimation{this, &BuildingBehaviourAttack::ShowAttack};
  ObserversCall<float, float, float> RpcCreateProyectile{this, &BuildingBehaviourAttack::ShowProjectile};
  SyncedTimer syncTimerDamagerMakerExecute{this};

  LayerMask layerMaskUnitsEnemy;
  LayerMask layerMaskUnitsToApplyDamage;
  LayerMask layerMaskBuildingsToApplyDamage;
  Ref<Unit> refActualUnitEnemyTarget;
  /// No state that is entered gives a tower a building to attack.
  Ref<Building> refActualBuildingEnemyTarget;
  OrderedSet<uint16_t> listUnitBattleIdEnemyInAttackRange;

  AUTHORED(BuildingBehaviourAttack, BuildingBehaviour,
           (refBuildingHeightForProjectileAttack, refUnitFogWar, eventOnWeaponAttack, OnVisibleInFogWar))
};

}  // namespace varnokast
