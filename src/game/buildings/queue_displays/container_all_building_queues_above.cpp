/*
 * Floats one building's queues above it and keeps the HUD's list in step with them. Setup hooks
 * the display to the building's BuildingQueuesHandle, whose events then create and update the
 * items held in two maps, one by unit cost and one by technology. Unit items count down side by
 * side, while CouTechnologies starts one technology at a time and waits for the server's signal
 * before the next. OnLateUpdate watches the building for its selection, its position and its end,
 * when DestroyAllQueues also updates the HUD's list.
 */
#include "game/buildings/queue_displays/container_all_building_queues_above.h"

#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/production/building_queues_handle.h"
#include "game/buildings/queue_displays/container_all_buildings_queues.h"
#include "game/buildings/queue_displays/queue_items_above.h"
#include "game/units/catalogue/dictionary_so_unit_create_cost.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {
namespace {

// Must match the tag on the bar's scene object. Without a match topBar stays empty, nothing holds
// the display down, and the search is repeated on each frame in which the display is visible.
constexpr char kTopBarTag[] = "ContainerResources";

}  // namespace

void ContainerAllBuildingQueuesAbove::Setup(Building& building, BuildingQueuesHandle& queues) {
  using Self = ContainerAllBuildingQueuesAbove;
  refBuildingOwner = building;
  refBuildingQueuesHandle = queues;
  queues.OnUnitsQueueUpdated.Add({this, &Self::OnUnitsQueueUpdated});
  queues.OnTechnologyQueueAdd.Add({this, &Self::OnTechnologyQueueAdd});
  queues.OnTechnologyQueueRemove.Add({this, &Self::OnTechnologyQueueRemove});
  queues.onUnitQueueContinues.Add({this, &Self::ContinueWithQueueOfUnits});
  queues.onTechnologyQueueContinues.Add({this, &Self::ContinueWithQueueOfTechnologies});

  // The listener keeps a reference to the text, not a copy. That holds because both texts passed
  // in are fields of this component; a temporary would dangle. Get() runs only when a refusal is
  // raised.
  const auto tell = [this](const LocalizedText& message) -> Listener<> {
    return {this, [&message] { PanelTextMessageToPlayer::Instance->SetMessageToPlayer(message.Get()); }};
  };
  queues.onUnitCancelRefused.Add(tell(localizedStringCantRemoveUnitFromQueue));
  queues.onTechnologyCancelRefused.Add(tell(localizedStringCantRemoveTechnologyFromQueue));
  StartSequence(CouTechnologies());
}

Ref<BuildingQueueUnitsAbove> ContainerAllBuildingQueuesAbove::UnitItem(uint8_t unitCreateCostId) const {
  const auto& items = dictionaryUnitCreationCostId_BuildingQueueUnitsAbove;
  return items.contains(unitCreateCostId) ? items.at(unitCreateCostId) : nullptr;
}

void ContainerAllBuildingQueuesAbove::ContinueWithQueueOfUnits(uint8_t unitCreateCostId) {
  if (const auto item = UnitItem(unitCreateCostId)) item->CanContinueWithQueue = true;
}

void ContainerAllBuildingQueuesAbove::OnUnitsQueueUpdated(uint8_t unitCreateCostId, uint8_t quantity) {
  Ref<BuildingQueueUnitsAbove> item = UnitItem(unitCreateCostId);
  if (!item) {
    item = Instantiate(prefabBuildingQueueUnitsAbove, {.parent = GetObject()});
    item->Setup(*refBuildingQueuesHandle, *(*DictionarySOUnitCreateCost::Instance)[unitCreateCostId]);
    // Has to be stored before UpdateQuantityInQueue, which leads to GetMaxTimeQueueUnits in the
    // HUD's list. That looks the item up through UnitItem and would leave out its time if it were
    // not in the map yet.
    dictionaryUnitCreationCostId_BuildingQueueUnitsAbove[unitCreateCostId] = item;
  }
  item->UpdateQuantityInQueue(quantity);
}

void ContainerAllBuildingQueuesAbove::OnTechnologyQueueAdd(uint16_t technologyId) {
  auto& items = dictionaryTechnologyId_BuildingQueueTechnologyAbove;
  if (items.contains(technologyId)) return LogError("Hacker OnTechnologyQueueAdd");
  BuildingQueueTechnologyAbove& item = Instantiate(prefabBuildingQueueTechnologyAbove, {.parent = GetObject()});
  item.Setup(*refBuildingQueuesHandle, *(*DictionarySOTechnology::Instance)[technologyId]);
  items[technologyId] = item;
}

void ContainerAllBuildingQueuesAbove::OnTechnologyQueueRemove(uint16_t technologyId) {
  auto& items = dictionaryTechnologyId_BuildingQueueTechnologyAbove;
  if (!items.contains(technologyId)) return LogError("Hacker OnTechnologyQueueRemove");
  Destroy(items.at(technologyId)->GetObject());
  items.erase(technologyId);
  ContainerAllBuildingsQueues::Instance->RemoveSoTechnologyFromQueque(technologyId);
}

Sequence ContainerAllBuildingQueuesAbove::CouTechnologies() {
  const auto& items = dictionaryTechnologyId_BuildingQueueTechnologyAbove;
  while (true) {
    co_await Until([&] { return !items.empty(); });
    items.front().second->StartQueue();
    // The signal is a flag, not an event, so one that comes before this wait begins is still seen.
    // Clearing it afterwards makes each pass of the loop need a new signal.
    co_await Until([this] { return canContinueWithTechnologyQueue; });
    canContinueWithTechnologyQueue = false;
  }
}

void ContainerAllBuildingQueuesAbove::DestroyAllQueues() {
  // The map is emptied before the loop because Recount also asks this display, which still exists.
  // With 5 units here and 3 at another building, UnitItem now finds nothing here and the list
  // falls to 3 instead of staying at 5.
  for (const auto& [costId, item] : std::exchange(dictionaryUnitCreationCostId_BuildingQueueUnitsAbove, {})) {
    ContainerAllBuildingsQueues::Instance->Recount(costId);
  }
  for (const auto& [technologyId, item] : std::exchange(dictionaryTechnologyId_BuildingQueueTechnologyAbove, {})) {
    ContainerAllBuildingsQueues::Instance->RemoveSoTechnologyFromQueque(technologyId);
  }
  Destroy(GetObject());
}

void ContainerAllBuildingQueuesAbove::OnLateUpdate() {
  if (!refBuildingOwner) return DestroyAllQueues();
  if (const bool selected = refBuildingOwner->BuildingIsSelected(); selected != previousBuildingSelectionStatus) {
    ShowSelection(selected);
  }
  // Tests the alpha and not the selection, so the display goes on following its building while it
  // fades out.
  if (const Ref<Camera> camera = Camera::Main(); camera && canvasGroup->alpha > 0) {
    UiRect& rect = *GetComponent<UiRect>();
    Vec2 pixel = camera->ToScreen(refBuildingOwner->WorldPosition() + worldPositionOffset);
    // It passes under the bar at the top, so it stops short of it rather than be cut: a building near the top of the
    // screen still shows its whole queue, just beneath the bar.
    if (!topBar) {
      if (const Ref<SceneObject> bar = FindByTag(kTopBarTag)) topBar = bar->GetComponent<UiRect>();
    }
    if (topBar && topBar->GetObject().IsActive()) {
      const float height = rect.ScreenRect().Size().y;
      // With the bar's lower edge at 1000 and a display 200 high, y is capped at 800: a building
      // at 900 gets 800, one at 500 keeps 500.
      pixel.y = std::min(pixel.y, topBar->ScreenRect().min.y - height);
    }
    rect.SetScreenPosition(pixel);
  }
}

void ContainerAllBuildingQueuesAbove::ShowSelection(bool selected) {
  previousBuildingSelectionStatus = selected;
  PunchScale(GetObject(), 0.25f, 0.25f, 1);
  canvasGroup->FadeTo(selected ? 1 : 0, 0.15f);
  canvasGroup->takesTouches = false;
  // Without this, a building deselected 0.2 seconds after its selection would have its faded
  // display take touches again at 0.35.
  enabling.Stop();
  if (selected) enabling = StartSequence(CouEnableInteraction());
}

// The wait keeps the second tap of a double tap on the building from cancelling an order.
Sequence ContainerAllBuildingQueuesAbove::CouEnableInteraction() {
  // The fade takes 0.15 seconds, so the display is fully visible for about 0.2 seconds before it
  // reacts.
  co_await Seconds(0.35f);
  canvasGroup->takesTouches = true;
}

}  // namespace varnokast
