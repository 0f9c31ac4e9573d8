#pragma once

#include "game/units/entity/unit.h"

namespace varnokast {

class UnitBehaviourVillager;

/// A unit that also takes orders to gather and to build.
class UnitVillager : public Unit {
 public:
  /// On its owner's phone: it has been sent to the site or building that is, or will be, at that place.
  Event<Vec3> onBuildOrdered;

  ServerCall<Vec2> RpcSetPositionToMoveToResource{this, &UnitVillager::OrderGather, kOrder};
  ServerCall<Vec2> RpcSetPositionToBuildBuildingClientSide{this, &UnitVillager::OrderBuild, kOrder};

  UnitBehaviourVillager& RefUnitBehaviourVillager() const;
  void AddRouteToBuildBuilding(Vec3 position) const { onBuildOrdered.Raise(position); }

 private:
  void OrderGather(Vec2 point);
  void OrderBuild(Vec2 point);

  AUTHORED(UnitVillager, Unit, ())
};

}  // namespace varnokast
