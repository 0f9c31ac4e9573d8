/*
 * Keeps the HUD's production list and creates the displays above the buildings. Selecting a
 * building with queues makes its display, and the items in that display then report their units
 * and technologies here. Entries are kept by cost or technology id and shared by the buildings, so
 * unit figures are worked out by asking all the displays.
 */
#include "game/buildings/queue_displays/container_all_buildings_queues.h"

#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/queue_displays/container_all_building_queues_above.h"
#include "game/buildings/queue_displays/queue_items_above.h"
#include "game/buildings/queue_displays/queue_list_items.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/buildings/selection/buildings_selection.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_create_cost.h"

namespace varnokast {

void ContainerAllBuildingsQueues::OnStart() {
  BuildingsSelection::Instance->OnBuildingBattleIdSelected.Add(
      {this, &ContainerAllBuildingsQueues::OnBuildingSelected});
}

// Searches the children on each call, so no separate list of displays has to be kept up to date.
std::vector<Ref<ContainerAllBuildingQueuesAbove>> ContainerAllBuildingsQueues::Displays() const {
  return transformContainerBuildingsQueues->GetComponentsInChildren<ContainerAllBuildingQueuesAbove>();
}

void ContainerAllBuildingsQueues::OnBuildingSelected(uint16_t buildingBattleId) {
  Building& building = *(*DictionaryBuildingsNetworkSyncronized::Instance)[buildingBattleId];
  const Ref<BuildingQueuesHandle> queues = building.RefBuildingQueuesHandle();
  // Leaves out buildings without queues and those that already have a display, so selecting a
  // building again does not make a second one.
  if (!queues || std::ranges::any_of(Displays(), [&](const auto& display) { return display->Shows(building); })) return;
  Instantiate(prefabContainerAllBuildingQueuesAbove, {.parent = transformContainerBuildingsQueues})
      .Setup(building, *queues);
}

// Buildings produce at the same time, so the longest time counts and not the sum: 12 seconds at
// one and 30 at another give 30. It is 0 when no display has an item of that cost.
float ContainerAllBuildingsQueues::GetMaxTimeQueueUnits(uint8_t unitCreationCostId) const {
  float longest = 0;
  for (const auto& display : Displays()) {
    if (const auto item = display->UnitItem(unitCreationCostId)) longest = std::max(longest, item->GetTotalTimeQueue());
  }
  return longest;
}

void ContainerAllBuildingsQueues::Recount(uint8_t unitCreationCostId) {
  uint8_t most = 0;
  for (const auto& display : Displays()) {
    if (const auto item = display->UnitItem(unitCreationCostId)) most = std::max(most, item->Quantity());
  }
  // The largest quantity of one building, not the total. At 0 the entry is hidden but kept.
  AddSoUnitCreateCostToQueque(unitCreationCostId, most);
}

void ContainerAllBuildingsQueues::AddSoUnitCreateCostToQueque(uint8_t unitCreationCostId, int quantityUnitsInQueue) {
  Ref<BuildingQueueUnit>& item = dictionaryUnitCreationCostId_BuildingQueueUnit[unitCreationCostId];
  if (!item) {
    item = Instantiate(prefabBuildingQueueUnit, {.parent = transformContainerAllQueues});
    item->SetIcon((*DictionarySOUnitCreateCost::Instance)[unitCreationCostId]->icon);
  }
  item->SetQuantity(quantityUnitsInQueue);
  // Comes after SetQuantity, which has made the entry active by then.
  if (quantityUnitsInQueue > 0) item->RestartCountdown(GetMaxTimeQueueUnits(unitCreationCostId));
}

void ContainerAllBuildingsQueues::AddSoTechnologyToQueque(uint16_t technologyId, UiImage& imageTimeQueue) {
  Ref<BuildingQueueTechnology>& item = dictionaryTechnologyId_BuildingQueueTechnology[technologyId];
  // A technology already listed keeps its entry, which goes on mirroring the image it was first
  // given.
  if (item) return;
  item = Instantiate(prefabBuildingQueueTechnology, {.parent = transformContainerAllQueues});
  item->Setup((*DictionarySOTechnology::Instance)[technologyId]->spriteTechnology, imageTimeQueue);
}

void ContainerAllBuildingsQueues::RemoveSoTechnologyFromQueque(uint16_t technologyId) {
  // Looking up an unknown id leaves an empty slot behind, which AddSoTechnologyToQueque treats as
  // no entry.
  if (const auto item = std::exchange(dictionaryTechnologyId_BuildingQueueTechnology[technologyId], {})) {
    Destroy(item->GetObject());
  }
}

}  // namespace varnokast
