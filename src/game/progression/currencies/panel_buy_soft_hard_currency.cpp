/*
 * Runs the shop panel's pack buttons and the two panels for a currency that falls short. The free
 * pack goes through a rewarded ad and then a claim from the services; the grant flies out of the
 * pack's slot as coins, which raise the local balance as they are destroyed. Paid packs end in a
 * sound and a message. The shortage panels close themselves and open the shop at the tab of their
 * currency.
 */
#include "game/progression/currencies/panel_buy_soft_hard_currency.h"

#include "game/account/ads/ads_manager.h"
#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/tech_tree/tech_tree_records.h"
#include "platform/online/client/cloud.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelBuySoftHardCurrency::ShowTabSoftCurrency() {
  OpenPanel();
  toggleTabSoftCurrency->SetOn(true);
}

void PanelBuySoftHardCurrency::ShowTabHardCurrency() {
  OpenPanel();
  toggleTabHardCurrency->SetOn(true);
}

void PanelBuySoftHardCurrency::ButtonBuyPackSoftCurrency(int pack) {
  if (pack == static_cast<int>(PackBuySoftCurrency::PackSoftCurrencyFree)) {
    if (!AdsManager::Instance || !AdsManager::Instance->RewardedAdIsLoaded()) {
      CanvasSoundManager::Instance->PlaySoundWrong();
      return;
    }
    AdsManager::Instance->ShowRewardAd({this, &PanelBuySoftHardCurrency::OnRewardSoftCorrencyFreeGet},
                                       {this, &PanelBuySoftHardCurrency::OnRewardSoftCorrencyFreeCanceled});
    // Stays up through the ad and the claim: a cancelled ad closes it in its callback, an earned
    // one in ClaimFreePack.
    PanelLoadDataFromServer::Open();
    return;
  }
  if (pack < 0 || pack > static_cast<int>(PackBuySoftCurrency::Pack4SoftCurrency)) return;
  // Paid packs need a store, which no build of this game has.
  CanvasSoundManager::Instance->PlaySoundWrong();
  PanelInformation::Instance->ShowInformation(localizedStringStoreNotAvailable.Get());
}

void PanelBuySoftHardCurrency::ButtonBuyPackHardCurrency(int pack) {
  if (pack < 0 || pack > static_cast<int>(PackBuyHardCurrency::Pack5HardCurrency)) return;
  CanvasSoundManager::Instance->PlaySoundWrong();
  PanelInformation::Instance->ShowInformation(localizedStringStoreNotAvailable.Get());
}

void PanelBuySoftHardCurrency::OnRewardSoftCorrencyFreeGet() { ClaimFreePack(); }

void PanelBuySoftHardCurrency::OnRewardSoftCorrencyFreeCanceled() { PanelLoadDataFromServer::Close(); }

Task<> PanelBuySoftHardCurrency::ClaimFreePack() {
  constexpr float kExplosionDistance = 150;
  constexpr float kPunch = 0.1f;
  // The panel may be destroyed while the services answer. After the wait its members are reached
  // through self, once that has tested non-null; a bare member access would go through a dangling
  // this.
  const Ref<PanelBuySoftHardCurrency> self = this;
  // Empty stands for a claim that failed, which keeps it apart from a grant of 0.
  std::optional<int> granted;
  try {
    const auto reply = co_await CallCloudScript<CloudCodeGenericResponse>("ClaimFreeSoftHardCurrency");
    // Text that does not start with a number gives 0, and a stream of 0 makes no coin.
    granted = std::atoi(reply.response.c_str());
  } catch (const ServiceError& error) {
    Log("CloudCodeClaimFreeSoftHardCurrency : {} {}", error.reason, error.what());
  }
  // Comes before the test of self, so the loading panel closes even when this panel is gone.
  PanelLoadDataFromServer::Close();
  if (!self) co_return;
  if (!granted) {
    PanelInformation::Instance->ShowInformation(self->localizedStringFreePackAlreadyClaimed.Get());
    co_return;
  }
  // The pack's number is also its index among the slots.
  const int free = static_cast<int>(PackBuySoftCurrency::PackSoftCurrencyFree);
  if (free < std::ssize(self->arrayTransformContainerPackSoftCurrency) && GiveCurrencyAnimationLobby::Instance) {
    UiRect& slot = *self->arrayTransformContainerPackSoftCurrency[free];
    GiveCurrencyAnimationLobby::Instance->CreateSoftCurrency(*granted, slot.ScreenPosition(), slot.GetObject(),
                                                             kExplosionDistance, kPunch);
  }
}

void PanelEnoughSoftCurrency::Setup(int missing) {
  textQuantitySoftCurrencyLeft->SetText(localizedStringMissing.Format(missing));
  OpenPanel();
}

// Starts no ad itself: it leads to the soft currency tab, where the free pack's button asks for
// one.
void PanelEnoughSoftCurrency::ButtonWatchVideo() {
  ClosePanel();
  PanelBuySoftHardCurrency::Instance->ShowTabSoftCurrency();
}

void PanelEnoughHardCurrency::Setup(int missing) {
  textQuantityHardCurrencyLeft->SetText(localizedStringMissing.Format(missing));
  OpenPanel();
}

void PanelEnoughHardCurrency::ButtonBuyHardCurrency() {
  ClosePanel();
  PanelBuySoftHardCurrency::Instance->ShowTabHardCurrency();
}

}  // namespace varnokast
