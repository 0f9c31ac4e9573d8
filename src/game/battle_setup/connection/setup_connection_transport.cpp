/*
 * Maps the online flag to a transport at each call, so set the flag first.
 */
#include "game/battle_setup/connection/setup_connection_transport.h"

#include "game/battle_setup/connection/game_is_online.h"

namespace varnokast {

TransportKind SetupConnectionTransport::Kind() {
  return GameIsOnline::Instance->isOnline ? TransportKind::Udp : TransportKind::InProcess;
}

}  // namespace varnokast
