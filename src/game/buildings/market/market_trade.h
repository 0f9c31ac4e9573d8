#pragma once

#include "game/buildings/economy/resource_amounts.h"
#include "game/buildings/market/trade_type.h"
#include "platform/base/curve.h"
#include "platform/net/synced.h"

namespace varnokast {

/// The prices that all markets of a battle share. Each trade makes the next of its kind dearer and its opposite
/// cheaper.
class MarketTrade : public NetworkBehaviour {
 public:
  static inline Published<MarketTrade> Instance;

  struct WrapperTradeType {
    TradeType tradeType = TradeType::GoldByFood;
    int16_t tradeCost = 0;
    int16_t tradeReward = 0;
    /// Factors on those two, over the count of trades divided by `maxAmountTrades`.
    Curve acTradeCostCurve = Curve::Constant(1);
    Curve acTradeRewardCurve = Curve::Constant(1);
    int16_t maxAmountTrades = 1;

    RECORD(WrapperTradeType, (tradeType, tradeCost, tradeReward, acTradeCostCurve, acTradeRewardCurve, maxAmountTrades))
  };

  std::vector<WrapperTradeType> arrayWrapperTradeType;

  // 0 for a value that is no direction.
  int16_t GetTradeCost(TradeType type) const;
  int16_t GetTradeReward(TradeType type) const;
  /// The present cost, in the resource that is paid.
  ResourceAmounts PriceOfTrade(TradeType type) const;

  /// For the server.
  void ExecuteTrade(TradeType type, const std::string& playerIdLogin, uint16_t technologyId);

 private:
  void OnCreate() override { Instance = this; }
  int16_t Quote(TradeType type, int16_t WrapperTradeType::* base, Curve WrapperTradeType::* curve) const;
  static Synced<int16_t> MarketTrade::* CounterOf(TradeType type);

  Synced<int16_t> actualTradesGoldByFood{this};
  Synced<int16_t> actualTradesGoldByWood{this};
  Synced<int16_t> actualTradesFoodByGold{this};
  Synced<int16_t> actualTradesWoodByGold{this};

  AUTHORED(MarketTrade, NetworkBehaviour, (arrayWrapperTradeType))
};

}  // namespace varnokast
