/*
 * Declares a button that learns its trade and its market after it is created, and from then on
 * keeps its own numbers current.
 */
#pragma once

#include "game/buildings/market/trade_type.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class BuildingMarket;
class UiImage;
class UiText;

/// One direction of trade, at its present price.
class ButtonMarketUI : public Component {
 public:
  // Writes to the images and texts straight away, so those references must be set by then.
  void SetupTradeType(TradeType type, BuildingMarket& market);
  // Does nothing if the market is gone. Otherwise it either refuses with a message or pays and
  // sends.
  void ExecuteTrade();

 private:
  void OnUpdate() override;

  Sprite iconWood;
  Sprite iconGold;
  Sprite iconFood;
  Ref<UiImage> imageIconTradeCost;
  Ref<UiImage> imageIconTradeReward;
  Ref<UiText> textTradeCost;
  Ref<UiText> textTradeReward;
  LocalizedText localizedStringNeedTechnologyMarketTrade;
  LocalizedText localizedStringInsufficientResources;

  TradeType tradeType = TradeType::GoldByFood;
  Ref<BuildingMarket> refBuildingMarket;

  AUTHORED(ButtonMarketUI, Component,
           (iconWood, iconGold, iconFood, imageIconTradeCost, imageIconTradeReward, textTradeCost, textTradeReward,
            localizedStringNeedTechnologyMarketTrade, localizedStringInsufficientResources, ExecuteTrade))
};

}  // namespace varnokast
