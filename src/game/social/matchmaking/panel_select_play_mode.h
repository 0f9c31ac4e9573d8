#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class FindMatch;
class SendMessagesToDiscord;
class UiScroll;

/// Lists the ways to play.
class PanelSelectPlayMode : public PanelUI<PanelSelectPlayMode> {
 public:
  bool playMode1vs1Avaible = true;
  bool playMode2vs2Avaible = true;
  bool playModeAllvsAllAvaible = true;
  bool playModeBattleRoyal = true;
  Ref<UiScroll> scrollRectPlayMode;
  /// They only inform: the rule is matchmaking's.
  std::vector<Ref<SceneObject>> arrayImageBlockPlayWithoutParty;
  /// Raised when custom lobbies are chosen, before their list is fetched.
  Event<> OnPlayModeLobbyCustomSelected;

  void ButtonPlayModeBattle1vs1();
  void ButtonPlayModeBattle2vs2();
  void ButtonPlayModeBattlePvpAll();
  void ButtonPlayModeBattleRoyal();
  void ButtonPlayCampaign();
  void ButtonPlayCustom() { ShowLobbyScreen(); }
  /// Opens the room of lobby tables, as the custom card does and as coming home to a lobby does.
  void ShowLobbyScreen();
  void ButtonPlayTraining();
  void ButtonPlayWeekChallenge();
  void ButtonBack();

  // Each leaves the panel open when the search does not begin.
  void StartSearchMatchBattle1vs1();
  void StartSearchMatchBattle2vs2();
  void StartSearchMatchBattlePvpAll();
  void StartSearchMatchBattleRoyal();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  static void ShowNotOffered();
  Task<> StartSearchMatch(Task<bool> (FindMatch::*startQueue)(), Sequence (SendMessagesToDiscord::*announce)());

  AUTHORED(PanelSelectPlayMode, PanelUI,
           (playMode1vs1Avaible, playMode2vs2Avaible, playModeAllvsAllAvaible, playModeBattleRoyal, scrollRectPlayMode,
            arrayImageBlockPlayWithoutParty, OnPlayModeLobbyCustomSelected, ButtonPlayModeBattle1vs1,
            ButtonPlayModeBattle2vs2, ButtonPlayModeBattlePvpAll, ButtonPlayModeBattleRoyal, ButtonPlayCampaign,
            ButtonPlayCustom, ButtonPlayTraining, ButtonPlayWeekChallenge, ButtonBack))
};

}  // namespace varnokast
