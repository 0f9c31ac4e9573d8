#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

/// Lifts the fog of war, and makes the surrender button lead straight home.
void SpectateBattle();
/// Leaves the battle for the home screen, behind the fade.
void LeaveBattle();

/// A panel that ends a player's part in a battle: he may stay and look, or go home.
template <class T>
class EndPanel : public PanelUI<T> {
 public:
  void ButtonSpectateBattle() {
    SpectateBattle();
    this->ClosePanel();
  }
  void ButtonBackToLobby() { LeaveBattle(); }

  AUTHORED(EndPanel, PanelUI<T>, (ButtonSpectateBattle, ButtonBackToLobby))
};

class PanelBattleWinnerOnline : public EndPanel<PanelBattleWinnerOnline> {
  AUTHORED(PanelBattleWinnerOnline, EndPanel, ())
};

class PanelBattleLoserOnline : public EndPanel<PanelBattleLoserOnline> {
 public:
  /// An early loser is still connected.
  void ButtonBackToLobby();

  AUTHORED(PanelBattleLoserOnline, EndPanel, (ButtonBackToLobby))
};

/// For a spectator whose connection has ended.
class PanelBattleEnds : public EndPanel<PanelBattleEnds> {
 public:
  /// Without the fade.
  void ButtonBackToLobby();

  AUTHORED(PanelBattleEnds, EndPanel, (ButtonBackToLobby))
};

/// For a player whose connection has ended before his result came.
class PanelDisconnectedFromServer : public EndPanel<PanelDisconnectedFromServer> {
  AUTHORED(PanelDisconnectedFromServer, EndPanel, ())
};

}  // namespace varnokast
