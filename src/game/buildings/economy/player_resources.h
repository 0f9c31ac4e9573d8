#pragma once

#include "game/battle_setup/identity/network_behaviour_reconnect.h"
#include "game/buildings/economy/resource_amounts.h"
#include "platform/net/synced.h"

namespace varnokast {

/// A player's wood, gold and food, which only the server and that player know.
///
/// In an online battle the owner lowers his own copy as he sends an order, so that the resource bar answers at once;
/// the server's next change overwrites that copy.
class PlayerResources : public NetworkBehaviourReconnect {
 public:
  /// For a battle that the phone hosts. A dedicated server takes them from its start configuration.
  int16_t initialWood = 0;
  int16_t initialGold = 0;
  int16_t initialFood = 0;
  bool canUpdateUIValues = true;

  /// Raised on the server with the new stock after every addition, also one of nothing.
  Event<int16_t> OnWoodQuantityCollected;
  Event<int16_t> OnGoldQuantityCollected;
  Event<int16_t> OnFoodQuantityCollected;

  int16_t WoodQuantity() const { return wood.Get(); }
  int16_t GoldQuantity() const { return gold.Get(); }
  int16_t FoodQuantity() const { return food.Get(); }
  ResourceAmounts Stocks() const { return {wood.Get(), gold.Get(), food.Get()}; }

  /// On the owner's phone, whatever is lacking also shakes on the resource bar.
  bool HaveThisQuantityOfEachResource(ResourceAmounts price) const;
  bool HaveThisQuantityOfWoodResource(int16_t cost) const { return wood.Get() >= cost; }
  bool HaveThisQuantityOfGoldResource(int16_t cost) const { return gold.Get() >= cost; }
  bool HaveThisQuantityOfFoodResource(int16_t cost) const { return food.Get() >= cost; }

  /// There is no floor: test the price first.
  void ConsumeQuantityOfEachResource(ResourceAmounts price);
  /// For the owner's phone, as it sends a costly order. Does nothing where the phone is itself the server.
  void AnticipatePayment(ResourceAmounts price);
  /// For the server. Each stock stops at 32767.
  void AddResourcesQuantity(ResourceAmounts amounts);

 private:
  void OnServerStart() override;
  void OnClientStart() override;
  Sequence CouSetupInitialValueResourcesInUI();
  void OnStockChanged(int16_t previous, int16_t next, bool asServer);
  void ShowStocks() const;

  Synced<int16_t> wood{this, &PlayerResources::OnStockChanged, {.readers = Readers::Owner}};
  Synced<int16_t> gold{this, &PlayerResources::OnStockChanged, {.readers = Readers::Owner}};
  Synced<int16_t> food{this, &PlayerResources::OnStockChanged, {.readers = Readers::Owner}};

  AUTHORED(PlayerResources, NetworkBehaviourReconnect, (initialWood, initialGold, initialFood, canUpdateUIValues))
};

}  // namespace varnokast
