#pragma once

#include "game/core/panels/panel_ui.h"
#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class UiText;

/// Takes a stage's first win or loss as its result: the rewards go home with it, the end panel opens and the phone's
/// server closes a second later.
class BattleWinnerCampaing : public Component {
 public:
  static inline Published<BattleWinnerCampaing> Instance;

  void OnPlayerWinCampaingLevel() { TakeResult(true); }
  void OnPlayerLoseCampaingLevel() { TakeResult(false); }

  /// The reward tier's experience, every time.
  static int ComputeExperienceGainedForPlayerWinner();
  /// Only a tier's first win pays.
  static int ComputeSoftCurrencyGainedForWinner();
  /// Three tenths of a win's experience, rounded down.
  static int ComputeExperienceGainedForPlayerLoser();

  bool CanNotifyBattleWinnerState() const { return canNotifyBattleWinnerState; }
  Sequence CloseServer();
  /// Once the conversation that the end may have started is over, so that the panel does not cover it.
  static Sequence CouOpenAfterConversation(Ref<Panel> panel);

  bool canNotifyBattleWinnerState = true;
  std::vector<Ref<ScriptableEventEmpty>> arraySePlayerWinCampaingLevel;
  std::vector<Ref<ScriptableEventEmpty>> arraySePlayerLoseCampaingLevel;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void TakeResult(bool won);

  AUTHORED(BattleWinnerCampaing, Component, (arraySePlayerWinCampaingLevel, arraySePlayerLoseCampaingLevel))
};

class PanelBattleWinnerCampaing : public PanelUI<PanelBattleWinnerCampaing> {
 public:
  void ButtonGoToLobby();

  AUTHORED(PanelBattleWinnerCampaing, PanelUI, (ButtonGoToLobby))
};

class PanelBattleLoserCampaing : public PanelUI<PanelBattleLoserCampaing> {
 public:
  void SetMessageDefeatRason(std::string text);
  void ButtonBackToLobby();
  std::string DefeatRason() const;
  Ref<UiText> textDefeatRason;

  AUTHORED(PanelBattleLoserCampaing, PanelUI, (textDefeatRason, SetMessageDefeatRason, ButtonBackToLobby))
};

}  // namespace varnokast
