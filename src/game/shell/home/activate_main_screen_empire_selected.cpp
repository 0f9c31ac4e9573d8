/*
 * Shows one empire's scenery and hides the others. The id is read when the switch happens, not
 * when the transition is asked for, so the choice must be stored by then.
 */
#include "game/shell/home/activate_main_screen_empire_selected.h"

#include "game/shell/home/transition_animation.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void ActivateMainScreenEmpireSelected::OnCreate() {
  Instance = this;
  ActivateEmpire();
}

void ActivateMainScreenEmpireSelected::ChangeSelectedEmpireInMainScreen() {
  refTransitionAnimationActivateMainScreenEmpire->ExecuteTransition();
}

void ActivateMainScreenEmpireSelected::ActivateEmpire() {
  const std::span<SceneObject* const> sceneries = transformContainerMainScreens->Children().subspan(1);
  // With four children there are three sceneries, ids 0 to 2; an id of 3 falls back to 0, which
  // also replaces the stored choice.
  if (PlayerDataFromLobby::SoEmpireIdSelectedToBattle() >= sceneries.size()) {
    PlayerDataFromLobby::SetSoEmpireIdSelectedToBattle(0);
  }
  for (SceneObject* scenery : sceneries) scenery->SetActive(false);
  sceneries[PlayerDataFromLobby::SoEmpireIdSelectedToBattle()]->SetActive(true);
}

}  // namespace varnokast
