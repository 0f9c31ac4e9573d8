#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/core/scriptable_event.h"

namespace varnokast {

class Building;
class Unit;

/// Some of a computer player's units, which the server sends together against the enemy that is nearest on foot. It
/// hunts units while it can reach any, and buildings otherwise. It ends with its last member.
class BotUnitGroupIA : public NetworkBehaviourReconnect {
 public:
  using Ids = OrderedSet<uint16_t>;
  static constexpr float visionRangeAllMap = 226.28f;  ///< metres

  /// Makes and spawns a group.
  static void Create(const Ref<BotUnitGroupIA>& prefab, const PlayerObjects& owner, const Ids& members);

  void SetupHashSetUnitsInGroup(const Ids& members);
  const Ids& GetHashSetUnitsInGroup() const { return hashSetUnitsInGroup; }

  // These drop what is gone or out of range, and search anew only when few are left. Whether they did.
  bool RefreshListUnitBattleIdEnemyInVisionRange(int minQuantityToRefillList, float range);
  bool RefreshListBuildingBattleIdEnemyInVisionRange(int minQuantityToRefillList, float range);

 protected:
  static constexpr float kPauseSeconds = 5;

  /// How far it looks for something to attack.
  virtual float HuntingRange() const = 0;
  /// A building stands between it and an enemy unit.
  virtual void OnBlockedBy(const Building&) {}
  /// What it does when it has found nothing to attack, before it looks for units again.
  virtual Sequence CouIdle() { co_return; }

  bool SeesEnemyUnits();
  Vec3 UpdatePositionGroup();

  float visionRangeGroup = 15;  ///< metres
  Ids hashSetUnitsInGroup;
  Ids hashSetBuildingBattleIdEnemyInVisionRange;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnServerStart() override;
  void OnServerStop() override;
  void OnUnitRemoved(uint16_t unitBattleId);
  void OnBuildingRemoved(uint16_t buildingBattleId) {
    hashSetBuildingBattleIdEnemyInVisionRange.erase(buildingBattleId);
  }

  Sequence CouExecuteMainBehaviour();
  Sequence CouAttackUnitsInVisionRangeNormal();
  Sequence CouAttackBuildingInNormalRange();
  Sequence CouFindUnitMoreNearer();
  Sequence CouFindBuildingMoreNearer();
  std::vector<Ref<Unit>> Members() const;
  void AttackBuildingsAt(Vec3 position) const;

  Ref<ScriptableEventUshort> seUnitBattleIdRemovedInServer;
  Ref<ScriptableEventUshort> seBuildingIdRemovedInServer;

  LayerMask layerMaskUnitsEnemy;
  LayerMask layerMaskBuildingsEnemy;
  Ids hashSetUnitBattleIdEnemyInVisionRange;
  Vec3 actualPositionGroup;
  // What the last search chose.
  Ref<Unit> refUnitMoreNearerToGroupPosition;
  Ref<Building> refBuildingObstacleToReachUnits;

  AUTHORED(BotUnitGroupIA, NetworkBehaviourReconnect,
           (visionRangeGroup, seUnitBattleIdRemovedInServer, seBuildingIdRemovedInServer))
};

/// Hunts over the whole map.
class BotUnitGroupIAAggresive : public BotUnitGroupIA {
 private:
  float HuntingRange() const override { return visionRangeAllMap; }
  void OnBlockedBy(const Building& building) override;

  AUTHORED(BotUnitGroupIAAggresive, BotUnitGroupIA, ())
};

/// Attacks only what it sees, and patrols otherwise.
class BotUnitGroupIADefensive : public BotUnitGroupIA {
 private:
  float HuntingRange() const override { return visionRangeGroup; }
  Sequence CouIdle() override { return CouPatrol(); }
  Sequence CouPatrol();

  AUTHORED(BotUnitGroupIADefensive, BotUnitGroupIA, ())
};

}  // namespace varnokast
