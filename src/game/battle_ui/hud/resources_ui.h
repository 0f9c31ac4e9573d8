#pragma once

#include "game/core/singleton.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class UiText;

/// The resource bar. It reads nothing: the local player's resources and population push their values into it.
class ResourcesUI : public Singleton<ResourcesUI> {
 public:
  void UpdateWoodQuanityOnUI(int16_t quantity);
  void UpdateGoldQuantityOnUI(int16_t quantity);
  void UpdateFoodQuantityOnUI(int16_t quantity);
  void UpdateCurrentPopulationOnUI(int16_t value);
  void UpdateMaxPopulationOnUI(int16_t value);

  // Each shakes its counter, unless that is shaking already.
  void FeedbackNoHaveQuantityResourceWood() { StartSequence(CouFeedbackShakeResourceWood()); }
  void FeedbackNoHaveQuantityResourceGold() { StartSequence(CouFeedbackShakeResourceGold()); }
  void FeedbackNoHaveQuantityResourceFood() { StartSequence(CouFeedbackShakeResourceFood()); }
  Sequence CouFeedbackShakeResourceWood() { return CouShake(textWoodQuantity, &playingFeedbackTextWood); }
  Sequence CouFeedbackShakeResourceGold() { return CouShake(textGoldQuantity, &playingFeedbackTextGold); }
  Sequence CouFeedbackShakeResourceFood() { return CouShake(textFoodQuantity, &playingFeedbackTextFood); }
  /// The local player's battle is over, won or lost: he gives no more orders, so nothing reminds him to build.
  void PlayerBattleIsOver() { playerBattleIsOver = true; }

 private:
  void OnStart() override;
  void ShowPopulation();
  Sequence CouShake(Ref<UiText> counter, bool* playing);
  Sequence CouFlashFullPopulation();
  Sequence CouRemindToBuildHouses();

  Ref<UiText> textWoodQuantity;
  Ref<UiText> textGoldQuantity;
  Ref<UiText> textFoodQuantity;
  Ref<UiText> textPopulation;
  LocalizedText localizedStringNeedBuildMoreHouses;
  int16_t population = 0;
  int16_t maxPopulation = 0;
  bool playingFeedbackTextWood = false;
  bool playingFeedbackTextGold = false;
  bool playingFeedbackTextFood = false;
  bool playerBattleIsOver = false;

  AUTHORED(ResourcesUI, Component,
           (textWoodQuantity, textGoldQuantity, textFoodQuantity, textPopulation, localizedStringNeedBuildMoreHouses,
            FeedbackNoHaveQuantityResourceWood, FeedbackNoHaveQuantityResourceGold, FeedbackNoHaveQuantityResourceFood))
};

}  // namespace varnokast
