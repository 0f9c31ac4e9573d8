#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class CurrencyAnimationAdd;
class UiText;

/// Shows at home what the last battle earned. The services have paid already: claiming only updates the game's copy.
class PanelRewardsFromBattle : public PanelUI<PanelRewardsFromBattle> {
 public:
  Ref<UiText> textExperienceGainedInBattle;
  Ref<UiText> textSoftCurrencyGainedInBattle;
  Ref<UiRect> transformIconSoftCurrency;
  Ref<SceneObject> transformCanvas;  ///< takes the coins
  Ref<CurrencyAnimationAdd> prefabSoftCurrencyAnimationAdd;
  float animationSpeed = 10;  ///< of the count-downs, a second
  Ref<SceneObject> goContainerElo;
  Ref<UiText> textEloGained;
  Ref<SceneObject> buttonClaim;
  Ref<SceneObject> buttonClaimX2;

  void SetupValuesFromRankedBattle1vp1(int experience, int softCurrency, int ratingChange);
  /// Leaves the rating row as it is.
  void SetupValuesFromCampaingBattle(int experience, int softCurrency);
  void ButtonClaimRewards();
  /// Doubles the coins once the player has watched an ad to its end.
  void ButtonClaimRewardSoftCurrencyx2();
  void OnRewardAdClaimed();
  void OnRewardAdCancel();

 private:
  void OnUpdate() override;
  Sequence CouAnimationClaimRewards();
  Sequence CouAnimationGetSoftCurrencyx2();
  /// Takes the next share off `amount`, at least 1, and gives that share.
  int TakeShare(int& amount, UiText& text) const;

  int experienceGainedInBattle = 0;
  int softCurrencyGainedInBattle = 0;
  int softCurrencyGainedInBattleClaimX2 = 0;
  bool canPressButtonsClaim = true;

  AUTHORED(PanelRewardsFromBattle, PanelUI,
           (textExperienceGainedInBattle, textSoftCurrencyGainedInBattle, transformIconSoftCurrency, transformCanvas,
            prefabSoftCurrencyAnimationAdd, animationSpeed, goContainerElo, textEloGained, buttonClaim, buttonClaimX2,
            ButtonClaimRewards, ButtonClaimRewardSoftCurrencyx2))
};

}  // namespace varnokast
