#pragma once

#include "game/core/persistent.h"

namespace varnokast {

class Scene;

/// Brings the result of a campaign battle back to the home screen, where it is applied: the tier is marked won, the
/// map opens again and the rewards are shown. Any other scene loaded first leaves it waiting.
class PlayerDataFromBattleCampaing : public Persistent<PlayerDataFromBattleCampaing> {
 public:
  static constexpr char NameLobbyScene[] = "LobbyScene";

  bool comeFromCampaingBattle = false;
  int experienceGainedInBattle = 0;
  int softCurrencyGainedInBattle = 0;
  bool playerWinnerStage = false;

  void ComeFromCampaingBattle(bool value) { comeFromCampaingBattle = value; }
  void ExperienceGainedInBattle(int value) { experienceGainedInBattle = value; }
  void SoftCurrencyGainedInBattle(int value) { softCurrencyGainedInBattle = value; }
  void PlayerWinnerStage(bool value) { playerWinnerStage = value; }

  void DoneDifficultTierOfCampaingStageSelected();
  void FailDifficultTierOfCampaingStageSelected();

 private:
  void OnKept() override;
  void OnSceneLoaded(Scene& scene);

  AUTHORED(PlayerDataFromBattleCampaing, Persistent, ())
};

}  // namespace varnokast
