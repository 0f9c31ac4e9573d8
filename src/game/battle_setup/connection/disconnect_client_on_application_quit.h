#pragma once

#include "platform/net/network_client.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Tells the server at once that the player has quit, so that the others need not wait for a time-out.
class DisconnectClientOnApplicationQuit : public Component {
 private:
  void OnCreate() override {
    Runtime::Current().onShutdown.Add({this, [] { NetworkClient::Current().Stop(); }});
  }

  AUTHORED(DisconnectClientOnApplicationQuit, Component, ())
};

}  // namespace varnokast
