/*
 * Declares the two panels that the start gate drives through their `Instance`, and the row that
 * one of them creates for each name.
 */
#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiText;

// `WaitingStartGame::CouCountDown` opens it, feeds it a number each second and closes it, and
// skips those steps if the scene has no such panel.
class PanelCountDown : public PanelUI<PanelCountDown> {
 public:
  Ref<UiText> textCounter;

  void SetText(int secondsLeft);

  AUTHORED(PanelCountDown, PanelUI, (textCounter))
};

/// One name in the list of those who have come.
class PlayerJoined : public Component {
 public:
  Ref<UiText> textPlayerName;

  void SetPlayerName(const std::string& name);

  AUTHORED(PlayerJoined, Component, (textPlayerName))
};

class PanelWaitingForAllPlayersReady : public PanelUI<PanelWaitingForAllPlayersReady> {
 public:
  Ref<PlayerJoined> prefabPlayerJoined;
  Ref<SceneObject> transformContainerPlayers;

  void AddPlayerConnected(const std::string& playerName);

  AUTHORED(PanelWaitingForAllPlayersReady, PanelUI, (prefabPlayerJoined, transformContainerPlayers))
};

}  // namespace varnokast
