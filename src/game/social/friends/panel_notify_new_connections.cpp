/*
 * Makes a notice for each friend reported online. The notice opens itself, closes after 2 seconds,
 * and being disabled destroys it. The friends button's pulse is a separate sequence without an
 * end.
 */
#include "game/social/friends/panel_notify_new_connections.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void PanelNotifyNewConnections::AddFriendConnected(const std::string& playerName) {
  if (!prefabPanelFriendConnectedNotification || !transformContainerFriendsConnected) return;
  Instantiate(prefabPanelFriendConnectedNotification, {.parent = transformContainerFriendsConnected, .active = true})
      .Setup(playerName);
}

void PanelFriendConnectedNotification::Setup(const std::string& playerName) {
  if (textPlayerName) textPlayerName->SetPlainText(playerName);
  OpenPanel();
  shown = true;
  StartSequence(CouClose());
}

Sequence PanelFriendConnectedNotification::CouClose() {
  co_await Seconds(2);
  ClosePanel();
}

void PanelFriendConnectedNotification::OnDisable() {
  // A notice disabled before Setup has run is left alone; after it, any disabling destroys the
  // notice, not just CouClose.
  if (shown) Destroy(GetObject());
}

Sequence ButtonFriends::CouNotify() {
  while (true) {
    PunchScale(GetObject(), 0.2f, 0.25f, 3, 1);
    co_await Seconds(0.25f);
    co_await Seconds(1);
  }
}

}  // namespace varnokast
