/*
 * Keeps the teams as sets of logins, where a team's index is its id.
 */
#include "game/battle_setup/players/battle_team_builder.h"

#include "game/battle_setup/players/dictionary_connection_players.h"

namespace varnokast {

uint8_t BattleTeamBuilder::GetTeamId(const std::string& playerIdLogin, std::span<const std::string> mates) {
  for (uint8_t teamId = 0; teamId < QuantityTeamsCreated(); ++teamId) {
    // An earlier team wins over the caller's own mates: after A came with mate B, B gets team 0
    // even if he names C.
    if (dictionaryTeamId_PlayerId[teamId].contains(playerIdLogin)) return teamId;
  }
  OrderedSet<std::string> team{playerIdLogin};
  for (const std::string& mate : mates) team.insert(mate);
  dictionaryTeamId_PlayerId.push_back(std::move(team));
  return QuantityTeamsCreated() - 1;
}

void BattleTeamBuilder::KeepOnlyPlayersWhoCame() {
  // Emptied but not removed, so that the ids in the players' records still fit.
  for (OrderedSet<std::string>& team : dictionaryTeamId_PlayerId) team.clear();
  for (const auto& [login, player] : DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects()) {
    dictionaryTeamId_PlayerId.at(player->PlayerTeamId).insert(login);
  }
}

}  // namespace varnokast
