#pragma once

// Custom lobbies on the hosted services. Tasks throw a ServiceError, whose reason tells the lobby service's own
// refusals apart (see lobby_reasons).

#include "platform/online/client/service_error.h"
#include "platform/online/protocol/lobbies.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

Task<std::vector<Lobby>> QueryLobbies(LobbyQuery query);
Task<Lobby> CreateLobby(CreateLobbyRequest request);
Task<Lobby> JoinLobby(JoinLobbyRequest request);
/// Keeps the lobby that the player hosts from expiring.
Task<> SendLobbyHeartbeat(std::string lobbyId);
Task<Lobby> UpdateLobbyPlayer(UpdateLobbyPlayerRequest request);
Task<Lobby> UpdateLobby(UpdateLobbyRequest request);
Task<> RemoveLobbyPlayer(std::string lobbyId, std::string playerId);
Task<> DeleteLobby(std::string lobbyId);

}  // namespace varnokast
