/*
 * Holds a player's three stocks: the server fills them at the start and adds income, and prices
 * are tested and then taken off in separate calls. Each change reaches the owner through the
 * synced values, whose callback redraws the resource bar.
 */
#include "game/buildings/economy/player_resources.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/play_modes/server_json_configuration.h"
#include "game/battle_ui/hud/resources_ui.h"

namespace varnokast {

bool PlayerResources::HaveThisQuantityOfEachResource(ResourceAmounts price) const {
  // All three are tested before anything is returned, so that each missing resource gets its own
  // feedback and not just the first.
  const bool lacksWood = !HaveThisQuantityOfWoodResource(price.wood);
  const bool lacksFood = !HaveThisQuantityOfFoodResource(price.food);
  const bool lacksGold = !HaveThisQuantityOfGoldResource(price.gold);
  if (const Ref<ResourcesUI> bar = ResourcesUI::Instance.Cached(); bar && IsOwner() && IsLocalPlayer()) {
    if (lacksWood) bar->FeedbackNoHaveQuantityResourceWood();
    if (lacksFood) bar->FeedbackNoHaveQuantityResourceFood();
    if (lacksGold) bar->FeedbackNoHaveQuantityResourceGold();
  }
  return !lacksWood && !lacksFood && !lacksGold;
}

void PlayerResources::ConsumeQuantityOfEachResource(ResourceAmounts price) {
  wood.Set(Wrap<int16_t>(wood.Get() - price.wood));
  gold.Set(Wrap<int16_t>(gold.Get() - price.gold));
  food.Set(Wrap<int16_t>(food.Get() - price.food));
}

void PlayerResources::AnticipatePayment(ResourceAmounts price) {
  if (!IsServer()) ConsumeQuantityOfEachResource(price);
}

void PlayerResources::AddResourcesQuantity(ResourceAmounts amounts) {
  const auto add = [](Synced<int16_t>& stock, int16_t amount, const Event<int16_t>& collected) {
    // The sum is formed as an int and then clamped: 32760 plus 20 gives 32767. Listeners get the
    // stock after clamping, not the amount added.
    stock.Set(Saturate<int16_t>(stock.Get() + amount));
    collected.Raise(stock.Get());
  };
  add(wood, amounts.wood, OnWoodQuantityCollected);
  add(gold, amounts.gold, OnGoldQuantityCollected);
  add(food, amounts.food, OnFoodQuantityCollected);
}

void PlayerResources::OnServerStart() {
  const bool online = GameIsOnline::Instance->isOnline;
  const ServerJSONConfiguration& start = BattlePlayModeConfiguration::Instance->refServerJsonConfiguration;
  wood.Set(online ? start.initWoodQuantity : initialWood);
  gold.Set(online ? start.initGoldQuantity : initialGold);
  food.Set(online ? start.initFoodQuantity : initialFood);
}

void PlayerResources::OnClientStart() {
  if (IsOwner()) StartSequence(CouSetupInitialValueResourcesInUI());
}

Sequence PlayerResources::CouSetupInitialValueResourcesInUI() {
  // The stocks can arrive before the battle's interface exists, and ShowStocks does nothing
  // without a bar. This wait makes sure the first values are drawn.
  co_await Until([] { return ResourcesUI::FindInstanceInScene() && ResourcesUI::Instance; });
  ShowStocks();
}

void PlayerResources::OnStockChanged(int16_t, int16_t, bool asServer) {
  // Where server and client share a process, skipping the server's call avoids drawing the same
  // change twice.
  if (!asServer) ShowStocks();
}

void PlayerResources::ShowStocks() const {
  const Ref<ResourcesUI> bar = ResourcesUI::Instance.Cached();
  if (!bar || !canUpdateUIValues || !IsOwner() || !IsLocalPlayer()) return;
  bar->UpdateWoodQuanityOnUI(wood.Get());
  bar->UpdateGoldQuantityOnUI(gold.Get());
  bar->UpdateFoodQuantityOnUI(food.Get());
}

}  // namespace varnokast
