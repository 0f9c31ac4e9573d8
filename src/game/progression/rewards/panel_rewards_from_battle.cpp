#include "game/progression/rewards/panel_rewards_from_battle.h"

#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/panel_container_currencies_scroll_map_view.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelRewardsFromBattle::SetupValuesFromCampaingBattle(int experience, int softCurrency) {
  experienceGainedInBattle = experience;
  softCurrencyGainedInBattle = softCurrency;
  textExperienceGainedInBattle->SetNumber(experience);
  textSoftCurrencyGainedInBattle->SetNumber(softCurrency);
  OpenPanel();
}

void PanelRewardsFromBattle::SetupValuesFromRankedBattle1vp1(int experience, int softCurrency, int ratingChange) {
  SetupValuesFromCampaingBattle(experience, softCurrency);
  goContainerElo->SetActive(ratingChange != 0);
  textEloGained->SetText(ratingChange > 0 ? fmt::format("<color=#00CA0E> +{} </color>", ratingChange)
                                          : fmt::format("<color=#CA1800> -{} </color>", -ratingChange));
}

void PanelRewardsFromBattle::ButtonClaimRewards() {
  buttonClaim->SetActive(false);
  StartSequence(CouAnimationClaimRewards());
}

Sequence PanelRewardsFromBattle::CouAnimationClaimRewards() {
  constexpr float kExplosionDistance = 300;
  PanelContainerCurrenciesScrollMapView::Instance->OpenPanel();
  co_await Seconds(0.5f);
  while (experienceGainedInBattle > 0) {
    TakeShare(experienceGainedInBattle, *textExperienceGainedInBattle);
    PunchForCoin(textExperienceGainedInBattle->GetObject());
    co_await Seconds(0.075f);
  }
  co_await Seconds(0.5f);
  while (softCurrencyGainedInBattle > 0) {
    CurrencyAnimationAdd& coin = Instantiate(prefabSoftCurrencyAnimationAdd, {.parent = transformCanvas});
    coin.GetComponent<UiRect>()->SetScreenPosition(transformIconSoftCurrency->ScreenPosition());
    coin.Setup(TakeShare(softCurrencyGainedInBattle, *textSoftCurrencyGainedInBattle), kExplosionDistance);
    PunchForCoin(transformIconSoftCurrency->GetObject());
    co_await Seconds(0.1f);
  }
  ClosePanel();
  PanelContainerCurrenciesScrollMapView::Instance->ClosePanelInThisTime(2);
}

int PanelRewardsFromBattle::TakeShare(int& amount, UiText& text) const {
  const int left = static_cast<int>(static_cast<float>(amount) * (1 - Clamp01(animationSpeed * Time::Delta())));
  const int share = std::max(amount - left, 1);
  amount -= share;
  text.SetNumber(amount);
  return share;
}

}  // namespace varnokast
