#pragma once

#include "platform/base/ordered.h"
#include "platform/scene/component.h"

namespace varnokast {

class UnitGiveControl;

/// Marches the units of some markers to a point in a square, and tells when all have arrived. It collects the units
/// that those markers create while it is enabled; one that dies on the way no longer holds the others up.
class UnitsMoveTowardsPoint : public Component {
 public:
  Event<> OnAllUnitsReachPositionsObjective;

  void OnUnitBattleIdCreated(uint16_t unitBattleId) { dictionaryUnitBattleId_PositionObjective[unitBattleId] = {}; }
  void MoveTowardsPosition();
  /// Those still on the way stop where they stand.
  void StopInPosition();

  /// Of those still on the way.
  const OrderedMap<uint16_t, Vec3>& Marching() const { return dictionaryUnitBattleId_PositionObjective; }

  Ref<SceneObject> transformPositionObjective;
  float distanceToCheckIfUnitsReachPosition = 2.5f;  ///< metres
  std::vector<Ref<UnitGiveControl>> arrayUnitGiveControlToMove;

  OrderedMap<uint16_t, Vec3> dictionaryUnitBattleId_PositionObjective;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouCheckArrival();

  AUTHORED(UnitsMoveTowardsPoint, Component,
           (OnAllUnitsReachPositionsObjective, transformPositionObjective, distanceToCheckIfUnitsReachPosition,
            arrayUnitGiveControlToMove, MoveTowardsPosition, StopInPosition))
};

}  // namespace varnokast
