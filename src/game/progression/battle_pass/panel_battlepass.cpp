/*
 * Fills a reward row once, at its start, from the row's data asset, so later changes to the asset
 * do not show.
 */
#include "game/progression/battle_pass/panel_battlepass.h"

#include "game/progression/battle_pass/so_battle_pass_reward.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void BattlePassReward::OnStart() {
  const SOBattlePassRewardBase& reward = *refSOBattlePassReward;
  imageToDisplayReward->sprite = reward.rewardImage;
  textRewardTitle->SetPlainText(reward.rewardTitle);
  textRewardLevelToAdquiere->SetPlainText(reward.rewardLevel);
  // Set without notice, so showing the points does not call the slider's change listeners.
  sliderCurrentReward->SetValueWithoutNotice(static_cast<float>(reward.rewardCurrentPoints));
  // Both markers are set in each branch, so the authored state of neither shows through.
  if (reward.rewardType == BattlePassRewardType::Premium) {
    rewardPremiumType->SetActive(true);
    rewardFreeType->SetActive(false);
  } else if (reward.rewardType == BattlePassRewardType::Free) {
    rewardPremiumType->SetActive(false);
    rewardFreeType->SetActive(true);
  }
}

void PanelBattlepass::SetBattlePassContent() {
  // value() throws std::bad_optional_access while the optional is empty; an empty list of tiers
  // passes.
  for ([[maybe_unused]] const BattlePassResponseItem& tier : clientResponseProgressionAwardedTiers.value()) {
  }
}

Sequence PanelBattlepass::SetBattlepassSlider() { co_await NextFrame(); }

}  // namespace varnokast
