/*
 * Turns a touched point into remote calls on the selected units. Moves, patrols and attacks lay
 * the units out in a square and send each its own place, while villagers' work orders go out
 * without a formation. The marker and any deselection come after the calls, because the units to
 * order are read from the selection itself.
 */
#include "game/battle_ui/touch/orders.h"

#include "game/battle_ui/marks/selection_gizmo.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/touch/resources_around.h"
#include "game/buildings/entity/building.h"
#include "game/shell/game_settings.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/battle_formations.h"
#include "game/units/registry/units_utilities.h"
#include "game/units/villagers/unit_villager.h"

namespace varnokast {
namespace {

using Ids = UnitsSelection::Ids;

const Ids& ActingUnits() { return UnitsSelection::Instance->HashSetSelectedUnitBattleIdToAction(); }

Ids ActingUnitsOf(const std::vector<UnitBehaviourType>& kinds) {
  return UnitsUtilities::FilterUnitBehaviourIdByOrvaneBehaviourType(ActingUnits(), kinds);
}

// The ids are taken by value, so the loop walks a copy and not the live set that ActingUnits
// returns by reference. The square faces from the units' average position towards the ground
// point, and its offsets are looked up by unit id.
void SendInFormation(Ids ids, Vec3 ground, const std::function<void(Unit&, Vec2)>& send) {
  constexpr float kSpacing = 1.1f;
  constexpr int kLongestRow = 7;
  const Vec3 middle = UnitsUtilities::GetAverageWorldPositionOfListUnitsBattleId(ids, ground);
  const auto offsets =
      BattleFormations::FormationSquare(ids.Values(), LookRotation(ground - middle), kSpacing, kSpacing, kLongestRow);
  for (const uint16_t id : ids) {
    // An id may outlast its unit; such a unit is passed over and its place in the square stays
    // empty.
    if (const Ref<Unit> unit = FindUnit(id)) send(*unit, XZ(ground + offsets.at(id)));
  }
}

void DeselectArmyWhenSendToAnyAction() {
  if (GameSettings::Instance->DeselectArmyWhenSendToAnyAction()) UnitsSelection::Instance->DeselectAllUnits();
}

void DeselectVillagersWhenSendToWork() {
  if (GameSettings::Instance->DeselectVillagersWhenSendToWork()) UnitsSelection::Instance->DeselectAllUnitsVillager();
}

void FinishAttackOrder(Vec3 ground) {
  SelectionGizmo::Instance->SetAttack(ground);
  DeselectArmyWhenSendToAnyAction();
}

std::vector<Ref<UnitVillager>> VillagersAmong(const Ids& ids) {
  std::vector<Ref<UnitVillager>> villagers;
  for (const uint16_t id : ids) {
    if (const Ref<UnitVillager> villager = FindUnit(id).As<UnitVillager>()) villagers.push_back(villager);
  }
  return villagers;
}

}  // namespace

void SelectGroundToMove(Vec3 ground, const std::vector<UnitBehaviourType>& kinds) {
  SendInFormation(ActingUnitsOf(kinds), ground, [](Unit& unit, Vec2 place) { unit.RpcSetPositionToMove(place); });
  SelectionGizmo::Instance->SetMoveToPosition(ground);
  // The whole list is compared, so only an order for workers alone keeps the selection. A list of
  // workers, attackers and heroes still goes through the deselect setting.
  if (kinds != std::vector{UnitBehaviourType::Worker}) DeselectArmyWhenSendToAnyAction();
}

void SelectGroundToMoveAttacking(Vec3 ground) {
  if (!GameSettings::Instance->DoubleTouchToAttackEnabled()) return;
  SendInFormation(ActingUnitsOf({UnitBehaviourType::Attacker, UnitBehaviourType::Hero}), ground,
                  [](Unit& unit, Vec2 place) { unit.RpcSetPositionToMoveAttacking(place); });
  FinishAttackOrder(ground);
}

// Adds to a route and leaves the selection alone, so the same units can be given further points.
void SelectGroundToPatrol(Vec3 ground) {
  SendInFormation(ActingUnits(), ground, [](Unit& unit, Vec2 place) { unit.RpcAddPositionToPatrolRoute(place); });
  SelectionGizmo::Instance->SetMoveToPatrol(ground);
}

void SelectGroundToAttackUnitEnemy(Vec3 ground, const std::vector<Ref<Unit>>& targets) {
  std::vector<uint16_t> targetIds;
  for (const Ref<Unit>& target : targets) {
    // Targets are picked when the finger goes down and may be gone by the time it lifts, so only
    // ids that are still found are sent.
    if (target && FindUnit(target->UnitBattleId())) targetIds.push_back(target->UnitBattleId());
  }
  if (targetIds.empty()) return;
  SendInFormation(ActingUnits(), ground,
                  [&](Unit& unit, Vec2 place) { unit.RpcSetPositionToAttackUnits(place, targetIds); });
  FinishAttackOrder(ground);
}

void SelectGroundToAttackBuildingEnemy(Vec3 ground, Ref<Building> target) {
  if (!target) return;
  const std::vector<uint16_t> targetIds{target->BuildingBattleId()};
  SendInFormation(ActingUnits(), ground,
                  [&](Unit& unit, Vec2 place) { unit.RpcSetPositionToAttackBuildings(place, targetIds); });
  FinishAttackOrder(ground);
}

void SelectGroundForUnitsVillagers(Vec3 ground, LayerMask layerMaskResources) {
  constexpr float kSearchRadius = 8;
  constexpr size_t kVillagersToAResource = 5;
  const auto resources = GetListResourcesAroundByDistance(ground, kSearchRadius, layerMaskResources);
  // Has to come before size() - 1 below, which would wrap round for an empty list.
  if (resources.empty()) return;

  size_t sent = 0;
  for (const Ref<UnitVillager>& villager : VillagersAmong(ActingUnits())) {
    // Villagers 0 to 4 take the nearest resource, 5 to 9 the next, and the last one takes whoever
    // is left over. With 12 villagers and 2 resources the split is 5 and 7.
    const size_t choice = std::min(sent++ / kVillagersToAResource, resources.size() - 1);
    villager->RpcSetPositionToMoveToResource(XZ(resources[choice].position));
  }
  SelectionGizmo::Instance->SetResource(ground);
  DeselectVillagersWhenSendToWork();
}

void SelectBuildingToBuildForUnitsVillagers(Vec3 ground) {
  // Reads the selected villagers and not the acting units. With none of them no call goes out and
  // no marker appears.
  const auto villagers = VillagersAmong(UnitsSelection::Instance->HashSetSelectedUnitVillagerId());
  for (const Ref<UnitVillager>& villager : villagers) villager->RpcSetPositionToBuildBuildingClientSide(XZ(ground));
  if (!villagers.empty()) SelectionGizmo::Instance->SetBuildBuilding(ground);
  DeselectVillagersWhenSendToWork();
}

}  // namespace varnokast
