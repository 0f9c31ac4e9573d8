/*
 * Turns lobby operations into single calls through Authentication, each with its own path. Request
 * records are sent as nodes, while a lone lobby id goes as a named argument. The calls that
 * create, join or update read a whole Lobby from the reply, so a caller can replace its copy with
 * the result. Nothing is kept here between calls.
 */
#include "platform/online/client/lobbies.h"

#include "platform/online/client/authentication.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

Task<std::vector<Lobby>> QueryLobbies(LobbyQuery query) {
  // The reply is an envelope, of which the caller gets only the list in `results`.
  co_return ReadReply<LobbyQueryReply>(co_await Authentication::Current().Call(paths::kQueryLobbies, ToNode(query)))
      .results;
}

Task<Lobby> CreateLobby(CreateLobbyRequest request) {
  co_return ReadReply<Lobby>(co_await Authentication::Current().Call(paths::kCreateLobby, ToNode(request)));
}

Task<Lobby> JoinLobby(JoinLobbyRequest request) {
  co_return ReadReply<Lobby>(co_await Authentication::Current().Call(paths::kJoinLobby, ToNode(request)));
}

Task<> SendLobbyHeartbeat(std::string lobbyId) {
  // The reply is not read, so completion says only that the call did not throw.
  co_await Authentication::Current().Call(paths::kLobbyHeartbeat, CallArguments({Named("id", lobbyId)}));
}

Task<Lobby> UpdateLobbyPlayer(UpdateLobbyPlayerRequest request) {
  co_return ReadReply<Lobby>(co_await Authentication::Current().Call(paths::kUpdateLobbyPlayer, ToNode(request)));
}

Task<Lobby> UpdateLobby(UpdateLobbyRequest request) {
  co_return ReadReply<Lobby>(co_await Authentication::Current().Call(paths::kUpdateLobby, ToNode(request)));
}

Task<> RemoveLobbyPlayer(std::string lobbyId, std::string playerId) {
  co_await Authentication::Current().Call(paths::kRemoveLobbyPlayer,
                                          ToNode(RemoveLobbyPlayerRequest{lobbyId, playerId}));
}

Task<> DeleteLobby(std::string lobbyId) {
  co_await Authentication::Current().Call(paths::kDeleteLobby, CallArguments({Named("id", lobbyId)}));
}

}  // namespace varnokast
