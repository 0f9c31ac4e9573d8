/*
 * Quotes and carries out trades of gold against food or wood. A quote is a direction's base amount
 * times a curve over its count of trades. Each trade raises its own count and lowers its
 * opposite's, which moves the quotes for whoever trades next.
 */
#include "game/buildings/market/market_trade.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"

namespace varnokast {
namespace {

/// What a direction pays is what its opposite receives.
TradeType OppositeOf(TradeType type) {
  // Directions 1 and 2 pay gold, 4 and 8 receive it, so a shift by two bits swaps a pair: 1
  // becomes 4, and 8 becomes 2.
  const int bit = ToUnderlying(type);
  return static_cast<TradeType>(bit < 4 ? bit << 2 : bit >> 2);
}

ResourceAmounts InPaidResource(TradeType type, int16_t amount) {
  if (type == TradeType::FoodByGold) return {.food = amount};
  if (type == TradeType::WoodByGold) return {.wood = amount};
  return {.gold = amount};
}

}  // namespace

int16_t MarketTrade::GetTradeCost(TradeType type) const {
  return Quote(type, &WrapperTradeType::tradeCost, &WrapperTradeType::acTradeCostCurve);
}

int16_t MarketTrade::GetTradeReward(TradeType type) const {
  return Quote(type, &WrapperTradeType::tradeReward, &WrapperTradeType::acTradeRewardCurve);
}

ResourceAmounts MarketTrade::PriceOfTrade(TradeType type) const { return InPaidResource(type, GetTradeCost(type)); }

void MarketTrade::ExecuteTrade(TradeType type, const std::string& playerIdLogin, uint16_t technologyId) {
  // A value that is none of the four directions must stop here, since CounterOf would take it for
  // WoodByGold.
  if (EnumName(type).empty()) return;
  const PlayerObjects& player = *(*DictionaryConnectionPlayers::Instance)[playerIdLogin];
  // A beaten player commands nothing more, and the prices are every other player's too.
  if (!player.CanSendDataToServer()) {
    LogError("Hacker Player Id {} ExecuteTrade after losing", playerIdLogin);
    return;
  }
  if (!player.RefDictionaryTechnologiesPlayer->GetIfTechnologyIsResearched(technologyId)) {
    LogError("Hacker Player Id {} ExecuteTrade technology id is no researched {}", playerIdLogin, technologyId);
    return;
  }
  PlayerResources& resources = *player.RefPlayerResources;
  if (!resources.HaveThisQuantityOfEachResource(PriceOfTrade(type))) return;
  resources.ConsumeQuantityOfEachResource(PriceOfTrade(type));
  resources.AddResourcesQuantity(InPaidResource(OppositeOf(type), GetTradeReward(type)));

  // Counting comes last, so that the test, the payment and the reward all use the quotes from
  // before this trade. A count can fall below zero, and it stops at the limits of its type instead
  // of wrapping.
  const auto count = [&](TradeType direction, int change) {
    Synced<int16_t>& trades = this->*CounterOf(direction);
    trades.Set(Saturate<int16_t>(trades.Get() + change));
  };
  count(type, 1);
  count(OppositeOf(type), -1);
}

int16_t MarketTrade::Quote(TradeType type, int16_t WrapperTradeType::* base, Curve WrapperTradeType::* curve) const {
  const auto terms = std::ranges::find(arrayWrapperTradeType, type, &WrapperTradeType::tradeType);
  if (terms == arrayWrapperTradeType.end()) return 0;
  // The cast keeps the fraction: 5 trades of at most 20 give 0.25. If the curve is 1.5 there, a
  // base of 25 becomes 37.5 and is quoted as 37.
  const float demand = static_cast<float>((this->*CounterOf(type)).Get()) / terms->maxAmountTrades;
  return Saturate<int16_t>(TruncateToInt(((*terms).*curve).Evaluate(demand) * (*terms).*base));
}

Synced<int16_t> MarketTrade::* MarketTrade::CounterOf(TradeType type) {
  switch (type) {
    case TradeType::GoldByFood:
      return &MarketTrade::actualTradesGoldByFood;
    case TradeType::GoldByWood:
      return &MarketTrade::actualTradesGoldByWood;
    case TradeType::FoodByGold:
      return &MarketTrade::actualTradesFoodByGold;
    default:
      return &MarketTrade::actualTradesWoodByGold;
  }
}

}  // namespace varnokast
