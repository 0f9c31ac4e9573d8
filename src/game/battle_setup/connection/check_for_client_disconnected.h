#pragma once

#include "platform/net/connection.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Tells the player when an online battle's connection ends before he has his result.
class CheckForClientDisconnected : public Component {
 public:
  /// Raised at the end of the frame in which the connection stopped, for whatever reason.
  Event<> OnStopServerWhenBattleFinish;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnClientConnectionState(ConnectionState state);

  bool executeEvent = false;

  AUTHORED(CheckForClientDisconnected, Component, (OnStopServerWhenBattleFinish))
};

}  // namespace varnokast
