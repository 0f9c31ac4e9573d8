#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class UiRect;
class UiText;
class UiToggle;

enum class PackBuySoftCurrency {
  PackSoftCurrencyFree = 0,
  Pack1SoftCurrency = 1,
  Pack2SoftCurrency = 2,
  Pack3SoftCurrency = 3,
  Pack4SoftCurrency = 4,
};
enum class PackBuyHardCurrency {
  Pack1HardCurrency = 0,
  Pack2HardCurrency = 1,
  Pack3HardCurrency = 2,
  Pack4HardCurrency = 3,
  Pack5HardCurrency = 4,
};

/// The currency shop. The free soft pack is paid for by watching an ad; the other packs would need a store, which this
/// game has none of, so they say so.
class PanelBuySoftHardCurrency : public PanelUI<PanelBuySoftHardCurrency> {
 public:
  Ref<UiToggle> toggleTabSoftCurrency;
  Ref<UiToggle> toggleTabHardCurrency;
  std::vector<Ref<UiRect>> arrayTransformContainerPackSoftCurrency;  ///< by pack
  std::vector<Ref<UiRect>> arrayTransformContainerPackHardCurrency;
  LocalizedText localizedStringStoreNotAvailable;
  LocalizedText localizedStringFreePackAlreadyClaimed;

  void ShowTabSoftCurrency();
  void ShowTabHardCurrency();
  void ButtonBuyPackSoftCurrency(int pack);
  void ButtonBuyPackHardCurrency(int pack);
  void OnRewardSoftCorrencyFreeGet();
  void OnRewardSoftCorrencyFreeCanceled();

 private:
  Task<> ClaimFreePack();

  AUTHORED(PanelBuySoftHardCurrency, PanelUI,
           (toggleTabSoftCurrency, toggleTabHardCurrency, arrayTransformContainerPackSoftCurrency,
            arrayTransformContainerPackHardCurrency, localizedStringStoreNotAvailable,
            localizedStringFreePackAlreadyClaimed, ShowTabSoftCurrency, ShowTabHardCurrency, ButtonBuyPackSoftCurrency,
            ButtonBuyPackHardCurrency))
};

/// Tells how much soft currency a purchase lacks, and offers the shop's free pack.
class PanelEnoughSoftCurrency : public PanelUI<PanelEnoughSoftCurrency> {
 public:
  Ref<UiText> textQuantitySoftCurrencyLeft;
  LocalizedText localizedStringMissing;  ///< {0}: how much

  void Setup(int missing);
  /// Opens the shop, where the free pack is watched for.
  void ButtonWatchVideo();

  AUTHORED(PanelEnoughSoftCurrency, PanelUI, (textQuantitySoftCurrencyLeft, localizedStringMissing, ButtonWatchVideo))
};

class PanelEnoughHardCurrency : public PanelUI<PanelEnoughHardCurrency> {
 public:
  Ref<UiText> textQuantityHardCurrencyLeft;
  LocalizedText localizedStringMissing;  ///< {0}: how much

  void Setup(int missing);
  void ButtonBuyHardCurrency();

  AUTHORED(PanelEnoughHardCurrency, PanelUI,
           (textQuantityHardCurrencyLeft, localizedStringMissing, ButtonBuyHardCurrency))
};

}  // namespace varnokast
