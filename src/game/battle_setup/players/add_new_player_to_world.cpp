/*
 * Gathers a player's identity, seat, connection and components into one record, and hands it to
 * the registry when his objects start on a peer.
 */
#include "game/battle_setup/players/add_new_player_to_world.h"

#include "game/battle_setup/players/dictionary_connection_players.h"

namespace varnokast {

// The login, team and seat number must be set before the objects spawn, as CreatePlayerObjects
// does, since the record copies their values at the start.
PlayerObjects AddNewPlayerToWorld::MakeRecord() const {
  return {.PlayerIdLogin = PlayerIdLogin(),
          .PlayerIdCount = InitialPlayerIdCount.Get(),
          .PlayerTeamId = PlayerTeamId(),
          .RefNetworkConnection = Owner(),
          .RefPlayerPopulation = refPlayerPopulation,
          .RefPlayerResources = refPlayerResources,
          .RefDictionaryTechnologiesPlayer = refDictionaryTechnologiesPlayer,
          .RefBuildingCreation = refBuildingCreation,
          .RefPlayerUnitCreationQuantity = refPlayerUnitCreationQuantity,
          .RefPlayerCosmeticsEquipablesInBattle = refPlayerCosmeticsEquipablesInBattle,
          .RefPlayerQuestManagerInBattle = refPlayerQuestManagerInBattle,
          .RefPlayerSendCommandsToServerManager = refPlayerSendCommandsToServerManager};
}

void AddNewPlayerToWorld::OnNetworkStart() { DictionaryConnectionPlayers::Instance->AddNewPlayerObjects(MakeRecord()); }

}  // namespace varnokast
