/*
 * Sets up a villager's gathering limits and switches him between behaviours. On server start the
 * limits are copied from the unit's data, and technology subscriptions then add to them. The entry
 * methods reset the shared gathering state before the sequences that read it are started.
 */
#include "game/units/villagers/unit_behaviour_villager.h"

#include "game/buildings/resources/world_resource.h"
#include "game/units/entity/unit.h"
#include "platform/navigation/path_follower.h"

namespace varnokast {

void UnitBehaviourVillager::OnServerStart() {
  // The cast to a reference throws if the unit's data is not a villager's.
  const auto& data = dynamic_cast<const SOUnitBattleVillager&>(refUnit->SoUnitBattle());
  maxQuantityResourcesCollected = data.maxQuantityResourcesCollected;
  intervalTimeToCollectEachResource = data.intervalTimeToCollectEachResource;
  quantityResourceCollectedByIntervalTime = data.quantityResourceCollectedByIntervalTime;

  DictionaryTechnologiesPlayer& research = refUnit->RefDictionaryTechnologiesPlayer();
  // Values add to the current limit, with fractions cut off: 2.9 raises 5 to 7.
  subscriptions.Add(research, data.arraySoTechnologiesMaxQuantityResourcesCollected,
                    [this](float value) { maxQuantityResourcesCollected += TruncateToInt(value); });
  subscriptions.Add(research, data.arraySoTechnologiesIntervalTimeToCollectEachResource,
                    [this](float value) { intervalTimeToCollectEachResource += value; });
  subscriptions.Add(research, data.arraySoTechnologiesQuantityResourceCollectedByIntervalTime,
                    [this](float value) { quantityResourceCollectedByIntervalTime += TruncateToInt(value); });
}

bool UnitBehaviourVillager::AtEndOfPath() const { return refUnit->RefFollowerEntity().ReachedEndOfPath(); }

void UnitBehaviourVillager::BackToWork() {
  refWorldResourceTarget ? SetBehaviourWork(lastPositionWorldResourceTarget) : SetBehaviourIdle(Position());
}

void UnitBehaviourVillager::EnterToBehaviourIdle(Vec3 position) {
  StopAllSequences();
  refWorldResourceTarget = nullptr;
  actualCollectResource = NatureResourceType::None;
  lastPositionWorldResourceTarget = Position();
  refUnit->SetPositionToMove(position);
}

void UnitBehaviourVillager::EnterToBehaviourMoveToPosition(Vec3 position) {
  refWorldResourceTarget = nullptr;
  // CouCollectResource may have been cut short before it cleared the flag.
  grabbingResource.Set(false);
  lastPositionWorldResourceTarget = position;
  // Must be known before the sequence runs, which chooses a resource only when the kind is not
  // None.
  actualCollectResource = GetActualCollectResourceFromWorldPosition(position);
  Run(CouBehaviourMoveToPosition());
}

void UnitBehaviourVillager::EnterToBehaviourRunToDeath() {
  grabbingResource.Set(false);
  Run(CouBehaviourRunToDeath(12));
}

}  // namespace varnokast
