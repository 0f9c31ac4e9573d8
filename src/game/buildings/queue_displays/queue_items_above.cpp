/*
 * Runs the items above a building: their count-downs, their quantities and the player's requests
 * to cancel. A unit item loops in CouQueue, counting down one unit and then waiting for
 * CanContinueWithQueue, while UpdateQuantityInQueue sets how many are left. A technology item
 * counts down once, when its display calls StartQueue. Both kinds report to the HUD's list, and
 * cancelling only sends a request through the BuildingQueuesHandle.
 */
#include "game/buildings/queue_displays/queue_items_above.h"

#include "game/battle_ui/hud/alarm.h"
#include "game/battle_ui/local_battle.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/economy/player_population.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/queue_displays/container_all_buildings_queues.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

Sequence CouCountDown(Ref<UiImage> image, float seconds) {
  // After 1 of 4 seconds the fill is 0.75. With 0 seconds the loop is skipped, so nothing is
  // divided by zero.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    image->fillAmount = 1 - elapsed / seconds;
    co_await NextFrame();
  }
  image->fillAmount = 0;
}

void BuildingQueueUnitsAbove::Setup(BuildingQueuesHandle& queues, SOUnitCreateCost& cost) {
  refBuildingQueuesHandle = queues;
  soUnitCreateCost = cost;
  ShowOwnPortrait(*imageIconUnitCreationCost, cost.icon);
}

// Whatever colour the number had when the item went inactive, it is white when shown again.
void BuildingQueueUnitsAbove::OnEnable() { textQuantityUnitsInQueue->color = kWhite; }

void BuildingQueueUnitsAbove::UpdateQuantityInQueue(uint8_t quantity) {
  // Only a rise from 0 starts the sequence; other changes are picked up by the one running. The
  // new quantity is stored first because CouQueue tests it. An earlier sequence may still be
  // waiting for its signal, so it is stopped and the flag cleared.
  if (std::exchange(actualQuantityUnitsInQueue, quantity) == 0) {
    GetObject().SetActive(true);
    countdown.Stop();
    CanContinueWithQueue = false;
    countdown = StartSequence(CouQueue());
  }
  ContainerAllBuildingsQueues::Instance->AddSoUnitCreateCostToQueque(soUnitCreateCost->Id, quantity);
  textQuantityUnitsInQueue->SetNumber(quantity);
  PunchScale(textQuantityUnitsInQueue->GetObject(), 0.25f, 0.25f, 1);
}

float BuildingQueueUnitsAbove::GetTotalTimeQueue() const {
  // The unit in production counts by its remaining fill, the others in full: half a fill, 3 units
  // and 10 seconds each give 25.
  return (imageTimeQueue->fillAmount + actualQuantityUnitsInQueue - 1) * soUnitCreateCost->timeToCreate;
}

Sequence BuildingQueueUnitsAbove::CouQueue() {
  while (actualQuantityUnitsInQueue > 0) {
    co_await CouCountDown(imageTimeQueue, soUnitCreateCost->timeToCreate);
    imageTimeQueue->fillAmount = 1;
    // Takes the signal and clears it in one step. One that came during the count-down is still set
    // and lets the next unit start without waiting.
    while (!std::exchange(CanContinueWithQueue, false)) {
      if (!LocalPopulation().ThereIsPopulationSlotAvaible() && !feedbackPopulation.Running()) {
        feedbackPopulation = StartSequence(CouFeedbackPopulation());
      }
      co_await NextFrame();
    }
  }
  GetObject().SetActive(false);
}

Sequence BuildingQueueUnitsAbove::CouFeedbackPopulation() {
  co_await ShakeAndBlink(textQuantityUnitsInQueue);
  // Counts as running during this pause, which spaces out the repeats while the population is
  // full.
  co_await Seconds(1);
}

void BuildingQueueUnitsAbove::RemoveUnitFromQueue() {
  PunchScale(GetObject(), 0.05f, 0.15f, 10);
  refBuildingQueuesHandle->RpcRemoveUnitCreateCostFromQueue(soUnitCreateCost->Id);
}

void BuildingQueueUnitsAbove::RemoveAllUnitFromQueue() {
  PunchScale(GetObject(), 0.05f, 0.15f, 10);
  refBuildingQueuesHandle->RpcRemoveAllUnitCreateCostFromQueue(soUnitCreateCost->Id);
}

void BuildingQueueTechnologyAbove::Setup(BuildingQueuesHandle& queues, SOTechnology& technology) {
  refBuildingQueuesHandle = queues;
  soTechnology = technology;
  imageIconTechnology->sprite = technology.spriteTechnology;
  ContainerAllBuildingsQueues::Instance->AddSoTechnologyToQueque(technology.Id, *imageTimeQueue);
}

void BuildingQueueTechnologyAbove::StartQueue() {
  // A second count-down would write to the same image, so repeated calls are ignored.
  if (!std::exchange(started, true)) StartSequence(CouCountDown(imageTimeQueue, soTechnology->timeToResearch));
}

void BuildingQueueTechnologyAbove::RemoveTechnologyFromQueue() {
  refBuildingQueuesHandle->RpcRemoveTechnologyFromQueue(soTechnology->Id);
}

}  // namespace varnokast
