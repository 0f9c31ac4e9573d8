/*
 * Raises one event at creation and the others at the battle's start: each network callback
 * launches its own sequence, which sleeps until the gate opens.
 */
#include "game/battle_setup/start_gate/active_game_objects_server_and_client_side.h"

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/shell/records/player_data_from_lobby.h"

namespace varnokast {

void ActiveGameObjectsServerAndClientSide::OnCreate() {
  OnActiveGoInClientDevice.Raise();
  Log("OnActiveGoInClientDevice");
}

void ActiveGameObjectsServerAndClientSide::OnClientStart() {
  const bool spectator = PlayerDataFromLobby::Instance->BattleModeSelectedIsSpectator();
  StartSequence(CouRaiseAtStart(spectator ? &OnActiveGoInClientSpectatorSide : &OnActiveGoInClientSide));
}

Sequence ActiveGameObjectsServerAndClientSide::CouRaiseAtStart(const Event<>* event) {
  // The static check is false while no gate exists, so this object may be created before it.
  co_await Until(WaitingStartGame::BattleHasStarted);
  event->Raise();
}

}  // namespace varnokast
