#pragma once

#include "game/buildings/entity/building_storage.h"
#include "game/buildings/market/trade_type.h"

namespace varnokast {

class SOTechnology;

/// A drop-off building through which its owner trades at the prices of the MarketTrade.
class BuildingMarket : public BuildingStorage {
 public:
  Ref<SOTechnology> soTechnologyMarketTrade;  ///< needed to trade

  ServerCall<TradeType> RpcExecuteTrade{this, &BuildingMarket::Trade, {.ownerOnly = true}};

 private:
  void Trade(TradeType type);

  AUTHORED(BuildingMarket, BuildingStorage, (soTechnologyMarketTrade))
};

}  // namespace varnokast
