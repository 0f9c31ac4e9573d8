/*
 * Turns a confirmed ghost into a building order for the local player and keeps the build menu's
 * toggle in step with the placement. Confirming checks the place, then the price, sends the order
 * and decides whether the ghost may stay for another one. An update from the building creation can
 * also end the placement, once the chosen kind is at its limit.
 */
#include "game/buildings/placement/build_system.h"

#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/construction/building_creation.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/entity/building.h"
#include "game/buildings/ordering/local_player.h"
#include "platform/ui/controls/ui_toggle.h"

namespace varnokast {

void BuildSystem::OnCreate() {
  BuildingPlacement::OnCreate();
  Instance = this;
}

void BuildSystem::OnPlacementBegun() { refToggleBuildSystem->SetOn(false); }

void BuildSystem::CancelBuild() {
  CleanActualBuildingTemplate();
  refToggleBuildSystem->SetOn(false);
}

// HasTemplate has to come first, because Cost() dereferences a reference that is empty until the
// first placement.
void BuildSystem::CancelAtLimit() {
  if (HasTemplate() && LocalBuildingCreation().IsAtLimit(Cost())) CancelBuild();
}

void BuildSystem::CreateBuildingOnGroundAtPosition() {
  if (!HasTemplate() || !CanBuildIn(Cost().prefabBuilding->FootprintAt(Target()))) return;
  BuildingCreation& creation = LocalBuildingCreation();
  // The flag flips at the first order that gets this far, so later orders don't add the listener
  // again.
  if (!std::exchange(suscribeToOnDictionaryUpdatedClient, true)) {
    creation.OnDictionaryBuildReachLimitUpdatedClient.Add({this, &BuildSystem::CancelAtLimit});
  }

  PlayerResources& resources = LocalResources();
  const ResourceAmounts price = PriceOf(Cost());
  if (resources.HaveThisQuantityOfEachResource(price)) {
    creation.RpcCreateTemplateBaseToBuilding(Cost().Id, Wrap<uint8_t>(RoundToInt(Target().x)),
                                             Wrap<uint8_t>(RoundToInt(Target().z)));
    resources.AnticipatePayment(price);
    // Where the phone is itself the server, the order is paid only once it has arrived.
    const auto next = [&](int16_t each) { return Saturate<int16_t>(resources.IsServer() ? 2 * each : each); };
    // With a price of 100 wood and 150 in store, the server asks for 200 and the ghost goes.
    // Doubling saturates, so 20000 asks for 32767 instead of wrapping to a negative amount.
    if (resources.HaveThisQuantityOfEachResource({next(price.wood), next(price.gold), next(price.food)})) return;
  }
  // Also reached when the price was not covered: no order was sent, but the ghost goes.
  CleanActualBuildingTemplate();
}

}  // namespace varnokast
