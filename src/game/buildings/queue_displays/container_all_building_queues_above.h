/*
 * Declares the display of one building's queues. The handle's events fill its two maps of items,
 * and the selection polled in OnLateUpdate decides whether it is visible and takes touches. Setup
 * has to come first, since the other methods rely on the references it stores.
 */
#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"

namespace varnokast {

class Building;
class UiRect;
class BuildingQueuesHandle;
class BuildingQueueTechnologyAbove;
class BuildingQueueUnitsAbove;
class UiGroup;

/// The queues of one building, which float above it while it is selected. It ends with its building.
class ContainerAllBuildingQueuesAbove : public Component {
 public:
  // Call it once, right after instantiating: OnLateUpdate takes an empty refBuildingOwner for a
  // building that is gone and destroys the display.
  void Setup(Building& building, BuildingQueuesHandle& queues);
  bool Shows(const Building& building) const { return refBuildingOwner == &building; }
  /// Empty when that cost was never queued here.
  Ref<BuildingQueueUnitsAbove> UnitItem(uint8_t unitCreateCostId) const;

  void ContinueWithQueueOfUnits(uint8_t unitCreateCostId);
  void ContinueWithQueueOfTechnologies() { canContinueWithTechnologyQueue = true; }
  void DestroyAllQueues();

 private:
  void OnLateUpdate() override;
  void OnUnitsQueueUpdated(uint8_t unitCreateCostId, uint8_t quantity);
  void OnTechnologyQueueAdd(uint16_t technologyId);
  void OnTechnologyQueueRemove(uint16_t technologyId);
  Sequence CouTechnologies();
  Sequence CouEnableInteraction();
  void ShowSelection(bool selected);

  Ref<UiGroup> canvasGroup;
  Ref<BuildingQueueUnitsAbove> prefabBuildingQueueUnitsAbove;
  Ref<BuildingQueueTechnologyAbove> prefabBuildingQueueTechnologyAbove;
  // In world units, added before the projection to the screen.
  Vec3 worldPositionOffset;
  LocalizedText localizedStringCantRemoveUnitFromQueue;
  LocalizedText localizedStringCantRemoveTechnologyFromQueue;

  Ref<Building> refBuildingOwner;
  /// The resources' bar, which the queue stays beneath.
  Ref<UiRect> topBar;
  Ref<BuildingQueuesHandle> refBuildingQueuesHandle;
  // An item stays here at quantity 0, inactive, and is used again by the next order of that cost.
  OrderedMap<uint8_t, Ref<BuildingQueueUnitsAbove>> dictionaryUnitCreationCostId_BuildingQueueUnitsAbove;
  OrderedMap<uint16_t, Ref<BuildingQueueTechnologyAbove>> dictionaryTechnologyId_BuildingQueueTechnologyAbove;
  bool canContinueWithTechnologyQueue = false;
  // Starts false, so a display made for a selected building sees a change on its first update and
  // fades in.
  bool previousBuildingSelectionStatus = false;
  SequenceHandle enabling;

  AUTHORED(ContainerAllBuildingQueuesAbove, Component,
           (canvasGroup, prefabBuildingQueueUnitsAbove, prefabBuildingQueueTechnologyAbove, worldPositionOffset,
            localizedStringCantRemoveUnitFromQueue, localizedStringCantRemoveTechnologyFromQueue))
};

}  // namespace varnokast
