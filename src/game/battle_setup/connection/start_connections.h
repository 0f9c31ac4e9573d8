#pragma once

#include "platform/net/transport_multiplexer.h"

namespace varnokast {

/// Starts the server of a battle that the phone hosts.
class StartServerConnection : public Component {
 private:
  void OnStart() override { StartSequence(CouStartServer()); }
  Sequence CouStartServer();

  Ref<TransportMultiplexer> refMultipass;

  AUTHORED(StartServerConnection, Component, (refMultipass))
};

/// Connects the phone to its own server, or with a ticket from the services to the one that it was given.
class StartClientConnection : public Component {
 private:
  void OnStart() override { StartSequence(CouStartClient()); }
  Sequence CouStartClient();

  Ref<TransportMultiplexer> refMultipass;

  AUTHORED(StartClientConnection, Component, (refMultipass))
};

}  // namespace varnokast
