#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit_stats.h"
#include "platform/net/remote_call.h"
#include "platform/net/synced.h"

namespace varnokast {

class HealthPointsComponent;
class Path;
class PathFollower;
class SphereCollider;
class UnitBehaviour;
struct PlayerObjects;

/// A unit: its state, its owner's orders and the server's rules for it. What a phone shows of it is its UnitView.
///
/// What the server reads and writes of every unit at each frame comes first. A unit starts at a line of memory, so
/// that this shares a line with the sides that every networked behaviour reads, and fills as few lines after it as it
/// can; what a frame reads less often follows.
class alignas(64) Unit : public NetworkBehaviourReconnect {
  float lifeTimeUnit = 0;  ///< seconds
  // Written with the position at every frame.
  Vec3 previousPosition;
  Vec3 directionMovement;
  Ref<PathFollower> refFollowerEntity;
  Synced<int32_t> positionXZ{this, {.channel = Channel::Unreliable}};
  Synced<uint16_t> battleId{this};
  // Seldom read: they stand here so that the level's value shares a line with the generation that it picks.
  Ref<SphereCollider> unitCollider;
  Ref<HealthPointsComponent> refHealthPointsComponent;
  Ref<UnitBehaviour> refUnitBehaviour;
  Synced<uint8_t> level{this, &Unit::OnLevelChanged};
  /// The generation last looked up, and the list and the level that it was found for, beside the level's value. Its
  /// stats are read many times a frame, and this keeps each read from going through the list's own memory.
  struct KnownGeneration {
    Ref<SOUnitBattle> asset;
    const Ref<SOUnitBattle>* list = nullptr;
    uint8_t level = 0;
  };
  mutable KnownGeneration knownGeneration;
  UnitStats stats{*this};

 public:
  using BattleIds = std::vector<uint16_t>;

  /// In order of level.
  std::vector<Ref<SOUnitBattle>> arraySoUnitBattlePerGeneration;
  /// Each that its owner researches raises its level by one.
  std::vector<Ref<SOTechnology>> soTechnologyUpgradeIndexGenerationUnit;
  /// The model. A client detaches it, and a dedicated server destroys it.
  Ref<SceneObject> transformUnit3DVisual;

  // Raised on clients.
  Event<> OnUnitCreation;
  Event<> OnUnitSelected;
  Event<> OnUnitMoveToPosition;
  Event<> OnUnitMoveToPositionToAttack;
  Event<int> OnLevelUnitUpdated;
  Event<> onSelectionChanged;
  /// On the phone that gave the order: the point added to its patrol, or none for an order that ends its route.
  Event<std::optional<Vec3>> onRouteOrdered;

  /// Where the last hit came from; zero for none, or for a tower's.
  Vec3 PositionLastAttacker;

  // Its owner's orders, each with a point as (x, z). Computer players call them on the server.
  ServerCall<Vec2> RpcSetPositionToMove{this, &Unit::OrderMove, kOrder};
  ServerCall<Vec2> RpcSetPositionToMoveAttacking{this, &Unit::OrderMoveAttacking, kOrder};
  ServerCall<Vec2> RpcAddPositionToPatrolRoute{this, &Unit::OrderPatrolPoint, kOrder};
  ServerCall<Vec2, BattleIds> RpcSetPositionToAttackUnits{this, &Unit::OrderAttackUnits, kOrder};
  ServerCall<Vec2, BattleIds> RpcSetPositionToAttackBuildings{this, &Unit::OrderAttackBuildings, kOrder};
  ServerCall<> RpcSacrificeUnit{this, &Unit::Sacrifice, {.ownerOnly = true}};

  /// For the server: a new unit that is ready to be spawned for its owner's connection, and will stay where it is.
  static Unit& Create(const SOUnitCreateCost& cost, Vec3 position, const PlayerObjects& owner);
  /// The same from a template that need not be the cost's, as a unit of that type.
  static Unit& Create(const Ref<Unit>& prefab, uint8_t soUnitTypeId, Vec3 position, const PlayerObjects& owner);

  uint16_t UnitBattleId() const { return battleId.Get(); }
  uint8_t LevelUnit() const { return level.Get(); }
  uint8_t SoUnitTypeId() const { return typeId.Get(); }
  /// Its current generation.
  SOUnitBattle& SoUnitBattle() const {
    SOUnitBattle* known = knownGeneration.asset.Get();
    const bool current =
        known && knownGeneration.level == LevelUnit() && knownGeneration.list == arraySoUnitBattlePerGeneration.data();
    return current ? *known : LookUpGeneration();
  }
  Vec3 WorldPosition() const { return Position(); }
  bool UnitAttackFromDistance() const { return static_cast<bool>(SoUnitBattle().sOProjectileEffect); }
  float LifeTimeUnit() const { return lifeTimeUnit; }

  const UnitStats& RefUnitStats() const { return stats; }
  /// For a walk over many units' views: asks the memory for what showing the unit reads, in three steps a little apart,
  /// each reading only what the step before asked for.
  void PrefetchShown(int step) const;
  /// The same for what its health bar reads.
  void PrefetchHealth(int step) const;
  UnitBehaviour& RefUnitBehaviour() const;
  HealthPointsComponent& RefHealthPointsComponent() const;
  /// Only on the server.
  PathFollower& RefFollowerEntity() const;
  SphereCollider& UnitCollider() const;
  DictionaryTechnologiesPlayer& RefDictionaryTechnologiesPlayer() const;

  // The local player's selection.
  bool IsSelected() const { return selected; }
  bool IsSelectedToAction() const { return selectedToAction; }
  void Select();
  void Deselect() { SetSelection(false, false); }
  void SelectToAction() { SetSelection(selected, true); }
  void DeselectToAction() { SetSelection(selected, false); }

  // For the server, before the spawn.
  void SetLevelUnit(uint8_t value) { level.Set(value); }
  /// It walks there, attacking on the way.
  void SetPositionToMoveWhenIsSpawned(Vec2 point) { positionToMoveWhenIsSpawned = point; }

  // For the server. Behaviours move it with these and nothing else.
  void SetPositionToMove(Vec3 position, bool force = false);
  void SetPathToMove(const Path& path);
  void StopMovement();
  void UnitCanBePushByAnotherUnits(bool value);
  Vec3 PositionDestination() const { return positionDestination; }
  /// Of unit length, or zero while it stands.
  Vec3 DirectionMovement() const { return directionMovement; }

  /// Whether this is the hit that killed it.
  bool RemoveHealthPoints(int16_t damage);
  /// Also while it is immune.
  void ForceRemoveHealthPoints(int16_t damage);
  /// Up to its maximum.
  void AddHealthPoints(int16_t amount);
  bool UnitSacrified() const { return sacrificed; }

  /// The place on the map that an order names. Nothing where this is not the server, or its owner is beaten.
  std::optional<Vec3> AcceptOrder(Vec2 point) const;

 protected:
  static constexpr ServerCallOptions kOrder{.ownerOnly = true, .runLocally = true};

  /// The client's part of an order that replaces its route.
  void Acknowledge(const Event<>& feedback) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnNetworkStart() override;
  void OnServerStart() override;
  void OnClientStart() override;
  void OnServerStop() override;
  void OnNetworkStop() override;

  void SendPosition();
  SOUnitBattle& LookUpGeneration() const;
  void SetupHealth();
  void LevelUp();
  void OnLevelChanged(uint8_t previous, uint8_t next, bool asServer);
  void OnGraphsUpdated() { SetPositionToMove(positionDestination, true); }
  void Die();
  void SetSelection(bool isSelected, bool toAction);

  bool TakesOrders() const;
  void OrderMove(Vec2 point);
  void OrderMoveAttacking(Vec2 point);
  void OrderPatrolPoint(Vec2 point);
  void OrderAttackUnits(Vec2 point, BattleIds ids);
  void OrderAttackBuildings(Vec2 point, BattleIds ids);
  void Sacrifice();

  Synced<uint8_t> typeId{this};

  TechnologySubscriptions levelUps;
  Vec2 positionToMoveWhenIsSpawned;
  Vec3 positionDestination;
  bool sacrificed = false;
  bool selected = false;
  bool selectedToAction = false;

  AUTHORED(Unit, NetworkBehaviourReconnect,
           (arraySoUnitBattlePerGeneration, soTechnologyUpgradeIndexGenerationUnit, transformUnit3DVisual, unitCollider,
            refHealthPointsComponent, refUnitBehaviour, refFollowerEntity, OnUnitCreation, OnUnitSelected,
            OnUnitMoveToPosition, OnUnitMoveToPositionToAttack, OnLevelUnitUpdated))
};

}  // namespace varnokast
