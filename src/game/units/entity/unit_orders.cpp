/*
 * Turns a player's orders into behaviour on the server and into feedback on the client, with both
 * halves in the same method body. AcceptOrder gives a place only on a server whose player may give
 * orders, and that place starts the behaviour; Acknowledge acts only on a client. A peer that is
 * both runs both halves.
 */
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/units/behaviours/unit_behaviour.h"
#include "game/units/entity/health_points_component.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "game/world/map/world_characteristics.h"

namespace varnokast {

namespace {

template <class Registry>
void KeepEnemies(Unit::BattleIds& ids, const Registry& registry, uint8_t ownTeam) {
  // The missing entry is tested first, since only a found one can be asked for its team. The list
  // may end up empty, and the attack order is then still given, with its place.
  std::erase_if(ids, [&](uint16_t id) { return !registry[id] || registry[id]->PlayerTeamId() == ownTeam; });
}

}  // namespace

bool Unit::TakesOrders() const { return IsServer() && Player().CanSendDataToServer(); }

std::optional<Vec3> Unit::AcceptOrder(Vec2 point) const {
  // The finite test comes before the clamp, which cannot be relied on to remove a NaN.
  if (!TakesOrders() || !IsFinite(point)) return std::nullopt;
  // With an extent of 100, the coordinate 250 becomes 200 and -5 becomes 0, so an order beyond the
  // limits goes to the nearest point within them.
  return FromXZ(glm::clamp(point, Vec2(0), WorldCharacteristics::Instance->worldExtends * 2.0f));
}

// Tells that the order was given, not that it was accepted: on a peer that is only a client
// AcceptOrder returns nothing, and this still runs.
void Unit::Acknowledge(const Event<>& feedback) const {
  if (!IsClient()) return;
  feedback.Raise();
  onRouteOrdered.Raise(std::nullopt);
}

void Unit::OrderMove(Vec2 point) {
  if (const auto place = AcceptOrder(point)) refUnitBehaviour->SetBehaviourMoveToPosition(*place);
  Acknowledge(OnUnitMoveToPosition);
}

void Unit::OrderMoveAttacking(Vec2 point) {
  if (const auto place = AcceptOrder(point)) refUnitBehaviour->SetBehaviourMoveToPositionAttacking(*place);
  Acknowledge(OnUnitMoveToPosition);
}

void Unit::OrderPatrolPoint(Vec2 point) {
  if (const auto place = AcceptOrder(point)) refUnitBehaviour->SetBehaviourPatrolAddPoint(*place);
  if (!IsClient()) return;
  OnUnitMoveToPosition.Raise();
  if (SoUnitBattle().unitBehaviourType != UnitBehaviourType::Worker) onRouteOrdered.Raise(FromXZ(point));
}

void Unit::OrderAttackUnits(Vec2 point, BattleIds ids) {
  if (const auto place = AcceptOrder(point)) {
    KeepEnemies(ids, *DictionaryUnitsNetworkSyncronized::Instance, PlayerTeamId());
    refUnitBehaviour->SetBehaviourAttackUnits(*place, true, std::move(ids));
  }
  Acknowledge(OnUnitMoveToPositionToAttack);
}

void Unit::OrderAttackBuildings(Vec2 point, BattleIds ids) {
  if (const auto place = AcceptOrder(point)) {
    KeepEnemies(ids, *DictionaryBuildingsNetworkSyncronized::Instance, PlayerTeamId());
    refUnitBehaviour->SetBehaviourAttackBuildings(*place, true, std::move(ids));
  }
  Acknowledge(OnUnitMoveToPositionToAttack);
}

void Unit::Sacrifice() {
  if (!TakesOrders()) return;
  // Set before the health drops to 0, so that whatever reacts to that change already finds it
  // true.
  sacrificed = true;
  refHealthPointsComponent->SetHealthPoints(0);
}

}  // namespace varnokast
