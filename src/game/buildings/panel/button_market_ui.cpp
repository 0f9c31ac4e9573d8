/*
 * Shows one trade at its current price and sends it to the market on request. The cost and reward
 * are read from MarketTrade on each update during the battle, so a changed price appears without
 * any notification. A trade is sent only if the market is still there, its technology is
 * researched and the price can be paid.
 */
#include "game/buildings/panel/button_market_ui.h"

#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/economy/player_resources.h"
#include "game/buildings/market/building_market.h"
#include "game/buildings/market/market_trade.h"
#include "game/buildings/ordering/local_player.h"
#include "game/buildings/ordering/order_button.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void ButtonMarketUI::SetupTradeType(TradeType type, BuildingMarket& market) {
  using enum TradeType;
  tradeType = type;
  refBuildingMarket = market;
  // The first resource in a trade's name is the one given away: FoodByGold costs food and brings
  // gold. Gold is the fallback on both lines, here for GoldByFood and GoldByWood.
  imageIconTradeCost->sprite = type == FoodByGold ? iconFood : type == WoodByGold ? iconWood : iconGold;
  imageIconTradeReward->sprite = type == GoldByFood ? iconFood : type == GoldByWood ? iconWood : iconGold;
  // Fills in the numbers at once, without waiting for the first update.
  OnUpdate();
}

void ButtonMarketUI::OnUpdate() {
  if (!LocalPlayerIsInBattle()) return;
  const MarketTrade& prices = *MarketTrade::Instance;
  const ResourceAmounts price = prices.PriceOfTrade(tradeType);
  const ResourceAmounts stocks = LocalResources().Stocks();
  textTradeCost->SetNumber(prices.GetTradeCost(tradeType));
  textTradeCost->color =
      PriceColor(stocks.wood >= price.wood && stocks.gold >= price.gold && stocks.food >= price.food);
  textTradeReward->SetNumber(prices.GetTradeReward(tradeType));
}

void ButtonMarketUI::ExecuteTrade() {
  if (!refBuildingMarket) return;
  if (!LocalTechnologies().GetIfTechnologyIsResearched(refBuildingMarket->soTechnologyMarketTrade->Id)) {
    RefuseOrder(localizedStringNeedTechnologyMarketTrade);
  } else if (PayForOrder(MarketTrade::Instance->PriceOfTrade(tradeType), localizedStringInsufficientResources)) {
    refBuildingMarket->RpcExecuteTrade(tradeType);
  }
}

}  // namespace varnokast
