#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/singleton.h"
#include "game/progression/battle_pass/battle_pass_records.h"

namespace varnokast {

class SOBattlePassRewardBase;
class UiImage;
class UiSlider;
class UiText;

/// One row of the battle pass: a reward, whether it is free or premium, and the points toward it. It fills itself at
/// its first frame.
class BattlePassReward : public Component {
 public:
  Ref<SOBattlePassRewardBase> refSOBattlePassReward;
  Ref<SceneObject> rewardPremiumType;  ///< shown for a premium reward
  Ref<SceneObject> rewardFreeType;  ///< shown for a free one
  Ref<UiImage> imageToDisplayReward;
  Ref<UiText> textRewardTitle;
  Ref<UiText> textRewardLevelToAdquiere;

  const Ref<UiSlider>& SliderCurrentReward() const { return sliderCurrentReward; }
  void SliderCurrentReward(Ref<UiSlider> slider) { sliderCurrentReward = std::move(slider); }

 private:
  void OnStart() override;

  Ref<UiSlider> sliderCurrentReward;

  AUTHORED(BattlePassReward, Component,
           (refSOBattlePassReward, rewardPremiumType, rewardFreeType, imageToDisplayReward, textRewardTitle,
            textRewardLevelToAdquiere, sliderCurrentReward))
};

/// The battle pass's rewards as data assets, for whatever lists them.
class DictionaryBattlePassRewards : public Singleton<DictionaryBattlePassRewards> {
  AUTHORED(DictionaryBattlePassRewards, Singleton, ())
};

/// The battle pass. No progression reaches the game yet: nothing fills its tiers or its points, and the operations that
/// would read them do nothing.
class PanelBattlepass : public PanelUI<PanelBattlepass> {
 public:
  Ref<BattlePassReward> prefabBattlePassReward;
  Ref<SceneObject> battlePassRewardsContainer;
  Ref<UiSlider> refSliderPointsBattlePass;
  /// The tiers of a progression's reply; none until one is given.
  std::optional<std::vector<BattlePassResponseItem>> clientResponseProgressionAwardedTiers;
  int currentBattlepassPoints = 0;

  void GetBattlePassRewardsFromLLConsole() {}
  /// Fails while no tiers have been given.
  void SetBattlePassContent();
  Sequence SetBattlepassSlider();

  AUTHORED(PanelBattlepass, PanelUI,
           (prefabBattlePassReward, battlePassRewardsContainer, refSliderPointsBattlePass, currentBattlepassPoints))
};

}  // namespace varnokast
