#pragma once

#include "game/core/scriptable_event.h"
#include "platform/net/synced.h"

namespace varnokast {

/// Whether the server still takes a player's commands.
class PlayerSendCommandsToServerManager : public NetworkBehaviour {
 public:
  bool CanSendDataToServer() const { return canSendDataToServer.Get(); }
  /// For the server.
  void SetCanSendDataStatus(bool canSendData) { canSendDataToServer.Set(canSendData); }

 private:
  void OnCanSendDataChanged(bool, bool next, bool asServer) {
    if (!asServer && !next && IsOwner()) seLocalPlayerLostControl->ExecuteEvent();
  }

  /// Raised on his own phone, where it ends selection and building placement.
  Ref<ScriptableEventEmpty> seLocalPlayerLostControl;
  Synced<bool> canSendDataToServer{this,
                                   &PlayerSendCommandsToServerManager::OnCanSendDataChanged,
                                   {.initial = true, .channel = Channel::Unreliable}};

  AUTHORED(PlayerSendCommandsToServerManager, NetworkBehaviour, (seLocalPlayerLostControl))
};

}  // namespace varnokast
