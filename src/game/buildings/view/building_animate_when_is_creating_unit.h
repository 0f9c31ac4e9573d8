#pragma once

#include "platform/base/ordered.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

class Animator;
class Building;

/// The owner sees a building at work while it has units in its queues.
class BuildingAnimateWhenIsCreatingUnit : public NetworkBehaviour {
 public:
  Ref<Building> refBuilding;
  Ref<Animator> refAnimator;

 private:
  void OnClientStart() override;
  void OnUnitsQueueUpdated(uint8_t costId, uint8_t quantity);
  void OnUnitCreationEnds();

  OrderedSet<uint8_t> pendingCostIds;

  AUTHORED(BuildingAnimateWhenIsCreatingUnit, NetworkBehaviour, (refBuilding, refAnimator))
};

}  // namespace varnokast
