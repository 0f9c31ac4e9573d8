#pragma once

#include "game/units/behaviours/unit_behaviour.h"

namespace varnokast {

class Building;
class UnitAnimationController;
class UnitFogWar;

/// The behaviours of a fighting unit, each a sequence on the server. It starts at a line of memory, so that its update,
/// which reads only the countdowns that the base keeps for it beside the unit, reads one line, and so that its own part
/// begins one.
class alignas(64) UnitBehaviourBattle : public UnitBehaviour {
 protected:
  using Ids = OrderedSet<uint16_t>;

  Ref<Unit> refActualUnitEnemyTarget;
  /// Looked over at every search for enemies, so it lies on the target's line.
  Ids hashSetUnitBattleIdEnemyInVisionRange;

 public:
  /// Raised on the phone of the player whom it attacks.
  Event<> OnVisibleInFogWar;

  // The animation calls carry the seat of the player under attack.
  ObserversCall<uint8_t> RpcExecuteMainAttackAnimation{this, &UnitBehaviourBattle::ShowMainAttack};
  ObserversCall<uint8_t> RpcExecuteSecondaryAttackAnimation{this, &UnitBehaviourBattle::ShowSecondaryAttack};
  /// The server queues the hit and clients show the shot, at the point (x, z).
  ObserversCall<Vec2> RpcCreateDamageMakerOfMainAttack{
      this, &UnitBehaviourBattle::CreateDamageMakerOfMainAttack, {.runLocally = true}};

 protected:
  static constexpr uint8_t kNobodysSeat = 255;

  void OnServerStart() override;
  void OnUpdate() override;

  void EnterToBehaviourIdle(Vec3 position) override;
  void EnterToBehaviourDefend(Vec3) override { Run(CouBehaviourDefend()); }
  void EnterToBehaviourAttackUnits(Vec3) override;
  void EnterToBehaviourAttackBuildings(Vec3) override;
  void EnterToBehaviourMoveToPosition(Vec3 position) override;
  void EnterToBehaviourPatrol() override;
  void EnterToBehaviourMoveToPositionAttacking(Vec3 position) override;
  void EnterToBehaviourRunToDeath() override { Run(CouBehaviourRunToDeath(10)); }

  /// It has been hit from there.
  virtual void ReactToAttackFrom(Vec3 place);
  /// One blow at the unit target, which is within reach.
  virtual Sequence CouStrikeUnit();
  virtual void CreateDamageMakerOfMainAttack(Vec2 point);

  bool ThisUnitIsInAttackRangeRelativeToPosition(Vec3 position) const;
  bool HasArrived() const;
  bool IsInLocalSight() const;
  /// Walks the route back and forth. With `watches` it breaks off to fight what it sees.
  Sequence CouBehaviourPatrol(bool watches);
  /// Unless forced, asks afresh only when few are left of those that it knew. A range of 0 stands for its attack range.
  Ids& RefreshListUnitBattleIdEnemyInAttackRange(bool force = true, float range = 0);

  Ref<Building> refActualBuildingEnemyTarget;

 private:
  /// Tells when a walker has made too little way for a while.
  class BlockWatch {
   public:
    BlockWatch(Vec3 position, float speed) : previous(position), speed(speed) {}
    /// Once a frame.
    bool IsBlockedAt(Vec3 position);

   private:
    Vec3 previous;
    float speed;
    float blockedFor = 0;
  };

  Sequence CouBehaviourDefend();
  Sequence CouBehaviourMoveToPosition();
  Sequence CouBehaviourMoveToPositionAttacking();
  Sequence CouBehaviourAttackUnits();
  Sequence CouMoveTowardsUnitEnemyUntilReachAttackRange();
  Sequence CouBehaviourAttackBuildings();
  Sequence CouMoveTowardsBuildingEnemyUntilReachAttackRange();

  /// A fight that it did not pick itself goes on, and so does an ordered march.
  bool IgnoresAttackRequest() const;
  bool AttackWhatItSees();
  Ref<Unit> ChooseTarget();
  Vec3 PlaceToAttackBuildingFrom() const;
  Wait UntilReloaded() const;
  Wait WindUp(uint8_t targetSeat);
  void Release(Vec3 aim);
  /// Asks again only when few are left of those that it knew.
  Ids& RefreshListUnitBattleIdEnemyInVisionRange();
  /// Asks again only when none is left.
  Ids& RefreshListUnitBattleIdAllyAlertRange();

  void OnReciveDamage();
  void OnDeath();
  void SetBehaviourAttackUnitsToAllUnitsAllyAround(Vec3 place);

  void ShowMainAttack(uint8_t targetSeat);
  void ShowSecondaryAttack(uint8_t targetSeat);
  void AnnounceAttack(uint8_t targetSeat) const;

  Ref<UnitAnimationController> refUnitAnimationController;
  Ref<UnitFogWar> refUnitFogWar;

  Ids hashSetUnitBattleIdEnemyInAttackRange;
  Ids hashSetUnitBattleIdAllyInAlertRange;

  AUTHORED(UnitBehaviourBattle, UnitBehaviour, (OnVisibleInFogWar, refUnitAnimationController, refUnitFogWar))
};

}  // namespace varnokast
