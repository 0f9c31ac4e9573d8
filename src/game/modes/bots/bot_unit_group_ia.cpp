/*
 * Steers a group of units by repeated search and order. The main sequence alternates between
 * hunting units and attacking buildings: it refreshes the ids in range, requests paths to them,
 * waits for the paths, picks the shortest that arrives, and sends orders to the members. The
 * choice passes between sequences in two reference fields, which each search clears first.
 * Meanwhile, removal events take ids out of the sets, and the group destroys itself when its last
 * member goes.
 */
#include "game/modes/bots/bot_unit_group_ia.h"

#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/building_utilities.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/core/extensions.h"
#include "game/modes/bots/bot_unit_groups_created.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/battle_formations.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/units/registry/layer_mask_setup_for_collisions.h"
#include "game/units/registry/units_utilities.h"
#include "platform/navigation/navigation.h"

namespace varnokast {
namespace {

/// How near to the end of a path a building must stand to be what it led to.
constexpr float kBuildingReach = 1.5f;

template <class Target>
using Ways = std::vector<std::pair<Ref<Target>, PathRequest>>;

template <class Target, class Registry>
Ways<Target> RequestWays(Vec3 from, const OrderedSet<uint16_t>& ids, const Registry& registry) {
  Ways<Target> ways;
  for (const uint16_t id : ids) {
    // Ids whose object is already gone are skipped, so the result can be shorter than ids, or
    // empty.
    if (const Ref<Target> target = registry[id]) {
      ways.emplace_back(target, Navigation::Instance->RequestPath(from, target->WorldPosition()));
    }
  }
  return ways;
}

// The wait holds ways by reference, so the caller must keep the vector alive until it ends; both
// searches keep it as a local of their sequence. An empty list counts as found.
template <class Target>
Wait AllFound(const Ways<Target>& ways) {
  return Until([&ways] { return std::ranges::all_of(ways, [](const auto& way) { return way.second->IsDone(); }); });
}

}  // namespace

void BotUnitGroupIA::Create(const Ref<BotUnitGroupIA>& prefab, const PlayerObjects& owner, const Ids& members) {
  BotUnitGroupIA& group = Instantiate(prefab);
  // Owner and members go in before Spawn, because OnServerStart reads the owner's team and starts
  // the hunt.
  group.RefReconnectNetworkObject().SetOwnerIdentity(owner);
  group.SetupHashSetUnitsInGroup(members);
  group.Spawn(owner.RefNetworkConnection);
}

void BotUnitGroupIA::SetupHashSetUnitsInGroup(const Ids& members) {
  for (const uint16_t id : members) hashSetUnitsInGroup.insert(id);
}

void BotUnitGroupIA::OnEnable() {
  seUnitBattleIdRemovedInServer->Subscribe({this, &BotUnitGroupIA::OnUnitRemoved});
  seBuildingIdRemovedInServer->Subscribe({this, &BotUnitGroupIA::OnBuildingRemoved});
}

void BotUnitGroupIA::OnDisable() {
  seUnitBattleIdRemovedInServer->Unsubscribe({this, &BotUnitGroupIA::OnUnitRemoved});
  seBuildingIdRemovedInServer->Unsubscribe({this, &BotUnitGroupIA::OnBuildingRemoved});
}

void BotUnitGroupIA::OnServerStart() {
  const LayerMaskWrapper& masks =
      LayerMaskSetupForCollisions::Instance->GetLayerMaskWrapper(PlayerTeamId(), PlayerIdCount());
  layerMaskUnitsEnemy = masks.layerMaskUnitsEnemy;
  layerMaskBuildingsEnemy = masks.layerMaskBuildingsEnemy;
  BotUnitGroupsCreated::Instance->AddUnitGroupIA(*this);
  StartSequence(CouExecuteMainBehaviour());
}

void BotUnitGroupIA::OnServerStop() {
  StopAllSequences();
  // During a teardown the registry may be gone before the group is.
  if (BotUnitGroupsCreated::Instance) BotUnitGroupsCreated::Instance->RemoveUnitGroupIA(*this);
}

void BotUnitGroupIA::OnUnitRemoved(uint16_t unitBattleId) {
  hashSetUnitsInGroup.erase(unitBattleId);
  hashSetUnitBattleIdEnemyInVisionRange.erase(unitBattleId);
  if (hashSetUnitsInGroup.empty()) Destroy(GetObject());
}

std::vector<Ref<Unit>> BotUnitGroupIA::Members() const {
  std::vector<Ref<Unit>> members;
  for (const uint16_t id : hashSetUnitsInGroup) {
    if (Ref<Unit> unit = (*DictionaryUnitsNetworkSyncronized::Instance)[id]) members.push_back(std::move(unit));
  }
  return members;
}

Vec3 BotUnitGroupIA::UpdatePositionGroup() {
  // Stored as well as returned, so that the searches and path requests that follow start from the
  // same point.
  return actualPositionGroup = UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(hashSetUnitsInGroup, {});
}

bool BotUnitGroupIA::RefreshListUnitBattleIdEnemyInVisionRange(int minQuantityToRefillList, float range) {
  Ids& enemies = hashSetUnitBattleIdEnemyInVisionRange;
  UnitsUtilities::CleanAllUnitsBattleIdByDistanceFar(enemies, UpdatePositionGroup(), range);
  // With a minimum of 1, two enemies still in range are kept as they are, while one or none leads
  // to a new search.
  if (std::ssize(enemies) > minQuantityToRefillList) return false;
  UnitsUtilities::GetListUnitBattleIdInVisionRange(enemies, actualPositionGroup, range, layerMaskUnitsEnemy);
  return true;
}

bool BotUnitGroupIA::RefreshListBuildingBattleIdEnemyInVisionRange(int minQuantityToRefillList, float range) {
  Ids& enemies = hashSetBuildingBattleIdEnemyInVisionRange;
  BuildingUtilities::CleanAllBuildingsBattleIdByDistanceFar(enemies, UpdatePositionGroup(), range);
  if (std::ssize(enemies) > minQuantityToRefillList) return false;
  BuildingUtilities::GetListBuildingBattleIdInVisionRange(enemies, actualPositionGroup, range, layerMaskBuildingsEnemy);
  return true;
}

bool BotUnitGroupIA::SeesEnemyUnits() {
  // This narrows the shared set to vision range, even for a group that hunts over the whole map.
  RefreshListUnitBattleIdEnemyInVisionRange(1, visionRangeGroup);
  return !hashSetUnitBattleIdEnemyInVisionRange.empty();
}

Sequence BotUnitGroupIA::CouFindUnitMoreNearer() {
  constexpr float kUnitReach = 1;
  refUnitMoreNearerToGroupPosition = {};
  refBuildingObstacleToReachUnits = {};
  if (hashSetUnitBattleIdEnemyInVisionRange.empty()) co_return;

  const Ways<Unit> ways = RequestWays<Unit>(actualPositionGroup, hashSetUnitBattleIdEnemyInVisionRange,
                                            *DictionaryUnitsNetworkSyncronized::Instance);
  co_await AllFound(ways);
  float shortest = kInfinity;
  for (const auto& [unit, path] : ways) {
    if (!unit || path->State() == PathState::Failed || path->Length() >= shortest) continue;
    if (Distance(path->EndPoint(), unit->WorldPosition()) < kUnitReach) {
      refUnitMoreNearerToGroupPosition = unit;
      // A wall does not lower shortest, so it cannot rule out a reachable unit. If a path of 12
      // stops at a wall and one of 30 reaches a unit, both fields are set, and the caller prefers
      // the unit.
      shortest = path->Length();
    } else if (const auto wall = BuildingUtilities::GetBuildingAtPosition(path->EndPoint(), layerMaskBuildingsEnemy,
                                                                          kBuildingReach)) {
      refBuildingObstacleToReachUnits = wall;
    }
  }
  co_await NextFrame();
}

Sequence BotUnitGroupIA::CouFindBuildingMoreNearer() {
  refUnitMoreNearerToGroupPosition = {};
  refBuildingObstacleToReachUnits = {};
  if (hashSetBuildingBattleIdEnemyInVisionRange.empty()) co_return;

  const Ways<Building> ways = RequestWays<Building>(actualPositionGroup, hashSetBuildingBattleIdEnemyInVisionRange,
                                                    *DictionaryBuildingsNetworkSyncronized::Instance);
  co_await AllFound(ways);
  float shortest = kInfinity;
  for (const auto& [building, path] : ways) {
    if (!building || path->State() == PathState::Failed || path->Length() >= shortest) continue;
    // A path counts if it ends at the very building it was requested for; one that stops at
    // another building is passed over.
    if (BuildingUtilities::GetBuildingAtPosition(path->EndPoint(), layerMaskBuildingsEnemy, kBuildingReach) ==
        building) {
      refBuildingObstacleToReachUnits = building;
      shortest = path->Length();
    }
  }
  co_await NextFrame();
}

void BotUnitGroupIA::AttackBuildingsAt(Vec3 position) const {
  const Unit::BattleIds targets(hashSetBuildingBattleIdEnemyInVisionRange.begin(),
                                hashSetBuildingBattleIdEnemyInVisionRange.end());
  for (const Ref<Unit>& member : Members()) member->RpcSetPositionToAttackBuildings(XZ(position), targets);
}

Sequence BotUnitGroupIA::CouExecuteMainBehaviour() {
  while (true) {
    co_await CouAttackUnitsInVisionRangeNormal();
    co_await CouAttackBuildingInNormalRange();
  }
}

Sequence BotUnitGroupIA::CouAttackUnitsInVisionRangeNormal() {
  // The pause comes between orders and not before the return, so a group with nothing to hunt
  // turns to buildings without delay. Each round sends the target's current position.
  for (;; co_await Seconds(kPauseSeconds)) {
    RefreshListUnitBattleIdEnemyInVisionRange(1, HuntingRange());
    co_await CouFindUnitMoreNearer();
    if (refUnitMoreNearerToGroupPosition) {
      const Vec2 target = XZ(refUnitMoreNearerToGroupPosition->WorldPosition());
      for (const Ref<Unit>& member : Members()) member->RpcSetPositionToMoveAttacking(target);
    } else if (refBuildingObstacleToReachUnits) {
      // Comes first so that an override can add the building to the targets that the next line
      // sends.
      OnBlockedBy(*refBuildingObstacleToReachUnits);
      AttackBuildingsAt(refBuildingObstacleToReachUnits->WorldPosition());
    } else {
      co_return;
    }
  }
}

Sequence BotUnitGroupIA::CouAttackBuildingInNormalRange() {
  do {
    RefreshListBuildingBattleIdEnemyInVisionRange(1, HuntingRange());
    co_await CouFindBuildingMoreNearer();
    if (!refBuildingObstacleToReachUnits) {
      // With nothing in range, both searches return without waiting, and so does the default
      // CouIdle. This pause keeps the endless main loop from spinning within one frame.
      co_await Seconds(kPauseSeconds);
      co_await CouIdle();
      co_return;
    }
    AttackBuildingsAt(refBuildingObstacleToReachUnits->WorldPosition());
    // Counts the pause down frame by frame, so a building that falls after 2 seconds ends the wait
    // there and not at 5, and the group looks for its next target.
    for (float left = kPauseSeconds; (left -= Time::Delta()) > 0; co_await NextFrame()) {
      if (!refBuildingObstacleToReachUnits) co_return;
    }
  } while (!SeesEnemyUnits());
  co_await Seconds(kPauseSeconds);
}

void BotUnitGroupIAAggresive::OnBlockedBy(const Building& building) {
  // Makes the blocking building a target even if no building search has listed it.
  hashSetBuildingBattleIdEnemyInVisionRange.insert(building.BuildingBattleId());
}

Sequence BotUnitGroupIADefensive::CouPatrol() {
  constexpr float kPatrolRadius = 5;
  const Vec3 center = UpdatePositionGroup();
  const Vec3 point = ExtensionRamdom::RandomPointXZInCircunferenceAroundPosition(center, kPatrolRadius);
  const std::vector<uint16_t> members(hashSetUnitsInGroup.begin(), hashSetUnitsInGroup.end());
  // Members get places in a square formation turned from the group's centre towards the patrol
  // point.
  for (const auto& [id, offset] : BattleFormations::FormationSquare(members, LookRotation(point - center))) {
    (*DictionaryUnitsNetworkSyncronized::Instance)[id]->RpcAddPositionToPatrolRoute(XZ(point + offset));
  }
  // Each check also renews the group's position, so the watched area moves along with the patrol.
  co_await Until([this] { return SeesEnemyUnits(); });
  co_await Seconds(kPauseSeconds);
}

}  // namespace varnokast
