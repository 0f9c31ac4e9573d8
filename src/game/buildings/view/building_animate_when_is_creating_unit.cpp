/*
 * Follows the building's queue updates and keeps the set of cost ids that still have units
 * waiting, which drives one animator flag.
 */
#include "game/buildings/view/building_animate_when_is_creating_unit.h"

#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "platform/animation/animator.h"

namespace varnokast {

void BuildingAnimateWhenIsCreatingUnit::OnClientStart() {
  // A building may have no queues, and then it never animates.
  if (const Ref<BuildingQueuesHandle> queues = refBuilding->RefBuildingQueuesHandle()) {
    queues->OnUnitsQueueUpdated.Add({this, &BuildingAnimateWhenIsCreatingUnit::OnUnitsQueueUpdated});
  }
}

void BuildingAnimateWhenIsCreatingUnit::OnUnitsQueueUpdated(uint8_t costId, uint8_t quantity) {
  if (quantity > 0) {
    pendingCostIds.insert(costId);
    refAnimator->SetBool("CreatingUnit", true);
    return;
  }
  // With ids 1 and 2 waiting, a quantity of 0 for id 1 leaves id 2 in the set, so the animation
  // goes on until that one is empty too.
  pendingCostIds.erase(costId);
  if (pendingCostIds.empty()) OnUnitCreationEnds();
}

void BuildingAnimateWhenIsCreatingUnit::OnUnitCreationEnds() { refAnimator->SetBool("CreatingUnit", false); }

}  // namespace varnokast
