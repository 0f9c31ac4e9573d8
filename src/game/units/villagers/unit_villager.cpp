/*
 * Turns gather and build orders, given as points on the ground, into behaviour changes if
 * AcceptOrder yields a place.
 */
#include "game/units/villagers/unit_villager.h"

#include "game/units/villagers/unit_behaviour_villager.h"

namespace varnokast {

UnitBehaviourVillager& UnitVillager::RefUnitBehaviourVillager() const {
  return dynamic_cast<UnitBehaviourVillager&>(RefUnitBehaviour());
}

void UnitVillager::OrderGather(Vec2 point) {
  if (const auto place = AcceptOrder(point)) RefUnitBehaviour().SetBehaviourMoveToPosition(*place);
  Acknowledge(OnUnitMoveToPosition);
}

void UnitVillager::OrderBuild(Vec2 point) {
  if (const auto place = AcceptOrder(point)) RefUnitBehaviour().SetBehaviourBuild(*place);
  // The owner's route mark uses the point as ordered, not the place from AcceptOrder.
  if (IsOwner()) AddRouteToBuildBuilding(FromXZ(point));
}

}  // namespace varnokast
