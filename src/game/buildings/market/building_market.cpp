/*
 * Passes its owner's trade to the shared MarketTrade, with the technology that trading needs.
 */
#include "game/buildings/market/building_market.h"

#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/market/market_trade.h"

namespace varnokast {

void BuildingMarket::Trade(TradeType type) {
  MarketTrade::Instance->ExecuteTrade(type, PlayerIdLogin(), soTechnologyMarketTrade->Id);
}

}  // namespace varnokast
