/*
 * Shows what a battle gave and plays its collection. A setup method stores and prints the amounts
 * and opens the panel; a claim button then leads, directly or through a rewarded ad, to
 * CouAnimationClaimRewards, which counts both amounts down to zero and closes the panel. The
 * gained amounts double as the animation's counters, so they are used up by a claim and must be
 * set again before the next showing.
 */
#include "game/progression/rewards/panel_rewards_from_battle.h"

#include "game/account/ads/ads_manager.h"
#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "game/progression/currencies/currency_animation_add.h"
#include "game/progression/currencies/economy_manager.h"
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
  // The sign is part of the text, so a loss is negated first: 12 prints +12 and -8 prints -8. Zero
  // takes the loss branch too, but its container was hidden just above.
  textEloGained->SetText(ratingChange > 0 ? fmt::format("<color=#00CA0E> +{} </color>", ratingChange)
                                          : fmt::format("<color=#CA1800> -{} </color>", -ratingChange));
}

void PanelRewardsFromBattle::OnUpdate() {
  const bool adReady = AdsManager::Instance && AdsManager::Instance->RewardedAdIsLoaded();
  // Asked on each update because an ad can become ready while the panel is open; with no coins
  // there is nothing to double.
  buttonClaimX2->SetActive(adReady && canPressButtonsClaim && softCurrencyGainedInBattle > 0);
  buttonClaim->SetActive(canPressButtonsClaim);
}

void PanelRewardsFromBattle::ButtonClaimRewards() {
  if (!canPressButtonsClaim) return;
  // Cleared before the sequence starts, so a press of either button cannot start a second
  // countdown on the same amounts.
  canPressButtonsClaim = false;
  StartSequence(CouAnimationClaimRewards());
}

void PanelRewardsFromBattle::ButtonClaimRewardSoftCurrencyx2() {
  if (!canPressButtonsClaim) return;
  canPressButtonsClaim = false;
  AdsManager::Instance->ShowRewardAd({this, &PanelRewardsFromBattle::OnRewardAdClaimed},
                                     {this, &PanelRewardsFromBattle::OnRewardAdCancel});
}

void PanelRewardsFromBattle::OnRewardAdClaimed() {
  softCurrencyGainedInBattleClaimX2 = 2 * softCurrencyGainedInBattle;
  EconomyManager::Instance->CloudCodeClaimx2SoftHardCurrency();
  StartSequence(CouAnimationGetSoftCurrencyx2());
}

// A cancelled ad goes on to the plain claim with the single amount; the buttons are already off,
// so no press could start it.
void PanelRewardsFromBattle::OnRewardAdCancel() { StartSequence(CouAnimationClaimRewards()); }

Sequence PanelRewardsFromBattle::CouAnimationGetSoftCurrencyx2() {
  while (softCurrencyGainedInBattle < softCurrencyGainedInBattleClaimX2) {
    const float step = Clamp01(animationSpeed * Time::Delta());
    const int gap = softCurrencyGainedInBattleClaimX2 - softCurrencyGainedInBattle;
    // Closes a share of the remaining gap: from 100 to 200 with a step of 0.25 it adds 25, then 19
    // (18.75 rounded up). The minimum of 1 keeps the count moving when the step is 0.
    softCurrencyGainedInBattle += std::max(1, static_cast<int>(std::ceil(gap * step)));
    softCurrencyGainedInBattle = std::min(softCurrencyGainedInBattle, softCurrencyGainedInBattleClaimX2);
    textSoftCurrencyGainedInBattle->SetNumber(softCurrencyGainedInBattle);
    PunchForCoin(transformIconSoftCurrency->GetObject());
    CanvasSoundManager::Instance->PlaySoundGetSoftCurrency();
    co_await Seconds(0.1f);
  }
  // Starts only once the count has reached its target, because the claim sequence lowers the same
  // counter.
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
    const int share = TakeShare(softCurrencyGainedInBattle, *textSoftCurrencyGainedInBattle);
    // The cast cannot overflow, because TakeShare returns at most INT16_MAX.
    coin.Setup(CurrencyType::SoftCurrency, static_cast<int16_t>(share), kExplosionDistance);
    PunchForCoin(transformIconSoftCurrency->GetObject());
    co_await Seconds(0.1f);
  }
  ClosePanel();
  PanelContainerCurrenciesScrollMapView::Instance->ClosePanelInThisTime(2);
}

int PanelRewardsFromBattle::TakeShare(int& amount, UiText& text) const {
  // The amount must be positive, as both loops check. With 100 and a step of 0.25, 75 are left and
  // the share is 25; with a step of 0 the share is still 1, so the loops end.
  const int left = static_cast<int>(static_cast<float>(amount) * (1 - Clamp01(animationSpeed * Time::Delta())));
  // A coin carries at most what its share can hold; the rest follows in the next ones.
  const int share = std::clamp(amount - left, 1, int{INT16_MAX});
  amount -= share;
  text.SetNumber(amount);
  return share;
}

}  // namespace varnokast
