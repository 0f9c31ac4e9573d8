#include "game/social/lobbies/lobbies_manager.h"

namespace varnokast {

std::vector<std::string> LobbiesManager::BuildTeamPlayerId(const std::string& playerId) const {
  std::vector<std::string> mates;
  const auto self = std::ranges::find(players, playerId, &LobbyMember::playerId);
  if (self == players.end()) return mates;
  for (const LobbyMember& player : players) {
    if (player.team == self->team && player.playerId != playerId) mates.push_back(player.playerId);
  }
  return mates;
}

}  // namespace varnokast
