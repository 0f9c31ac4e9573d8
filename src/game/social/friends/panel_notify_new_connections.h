#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class PanelFriendConnectedNotification;
class UiText;

/// Stacks a short notice for each friend who comes online.
class PanelNotifyNewConnections : public PanelUI<PanelNotifyNewConnections> {
 public:
  Ref<PanelFriendConnectedNotification> prefabPanelFriendConnectedNotification;
  Ref<SceneObject> transformContainerFriendsConnected;

  void AddFriendConnected(const std::string& playerName);

  AUTHORED(PanelNotifyNewConnections, PanelUI,
           (prefabPanelFriendConnectedNotification, transformContainerFriendsConnected))
};

/// One notice, which closes itself after 2 seconds and is then destroyed.
class PanelFriendConnectedNotification : public Panel {
 public:
  Ref<UiText> textPlayerName;

  void Setup(const std::string& playerName);

 private:
  void OnDisable() override;
  Sequence CouClose();

  bool shown = false;

  AUTHORED(PanelFriendConnectedNotification, Panel, (textPlayerName))
};

/// The home screen's friends button, which can pulse to call attention to itself.
class ButtonFriends : public Component {
 public:
  Ref<SceneObject> goNotify;

  void StartNotify() { StartSequence(CouNotify()); }

 private:
  Sequence CouNotify();

  AUTHORED(ButtonFriends, Component, (goNotify, StartNotify))
};

}  // namespace varnokast
