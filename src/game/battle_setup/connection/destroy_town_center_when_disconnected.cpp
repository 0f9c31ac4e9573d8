#include "game/battle_setup/connection/destroy_town_center_when_disconnected.h"

#include "game/battle_setup/connection/game_is_online.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/modes/outcome/battle_winner.h"
#include "platform/net/network_server.h"

namespace varnokast {

void DestroyTownCenterWhenDisconnected::OnServerStart() {
  if (!GameIsOnline::Instance->isOnline) return;
  initialOwnerId = Owner();
  NetworkServer::Current().onRemoteConnectionState.Add(
      {this, &DestroyTownCenterWhenDisconnected::OnRemoteConnectionState});
}

void DestroyTownCenterWhenDisconnected::OnServerStop() {
  NetworkServer::Current().onRemoteConnectionState.RemoveAllOf(this);
}

void DestroyTownCenterWhenDisconnected::OnRemoteConnectionState(Connection connection, ConnectionState state) {
  if (state == ConnectionState::Stopped && connection == initialOwnerId) StartSequence(CouLose());
}

/// A server that is shutting down drops everybody, and is gone by the next frame. Before the start the teams are not
/// settled, so the loss waits for that.
Sequence DestroyTownCenterWhenDisconnected::CouLose() {
  co_await NextFrame();
  co_await Until(WaitingStartGame::BattleHasStarted);
  // Once the battle is decided the players leave as they are told to, and that loses nothing.
  if (BattleWinner::Instance->ThereIsWinner()) co_return;
  BattleWinner::Instance->AddPlayerIdLoseBattle(PlayerIdLogin());
  Log("PlayerDisconnected by lose network connection = {}", PlayerIdLogin());
}

}  // namespace varnokast
