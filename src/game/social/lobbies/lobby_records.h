#pragma once

// What the game writes into a custom lobby's data, and how it reads what others wrote there.

#include <cstdint>
#include <string>

#include "game/account/records/wrapper_empire_cosmetics.h"
#include "platform/online/protocol/lobbies.h"

namespace varnokast {

namespace lobby_keys {
constexpr char kPlayerNickname[] = "PlayerNickname";
constexpr char kPlayerTeam[] = "PlayerTeam";
constexpr char kPlayerReadyStatus[] = "PlayerReadyStatus";
constexpr char kPlayerEmpireSelected[] = "PlayerEmpireSelected";
constexpr char kBattleModeCustomServerData[] = "BattleModeCustomServerData";
}  // namespace lobby_keys

constexpr int kLobbyTeams = 4;

/// Where the lobby's battle stands, as its host tells his guests.
struct WrapperBattleModeCustomServerData {
  static constexpr uint8_t kIdle = 0;
  static constexpr uint8_t kSearching = 1;
  static constexpr uint8_t kAllocated = 2;

  uint8_t serverFound = kIdle;
  std::string serverIp;  ///< only while allocated
  uint16_t port = 0;
  RECORD(WrapperBattleModeCustomServerData, (serverFound, serverIp, port))
};

/// The hand-over record of a lobby; an idle one where the entry is missing or misshapen.
WrapperBattleModeCustomServerData ServerDataOf(const Lobby& lobby);

/// Pads a password with "0" up to the shortest length that the lobby service takes.
std::string FixPasswordLenght(std::string password);

/// A lobby player as the game shows him. Values that another game wrote are checked, so that one misshapen entry
/// shows as a default instead of breaking the room.
struct LobbyPlayerView {
  std::string name;
  int team = -1;  ///< -1 where it is missing or out of range: no flag is shown
  bool ready = false;
};
LobbyPlayerView ViewOf(const LobbyPlayer& player);

/// The empire and cosmetics a player brings, with whatever this game does not know of put back to the empire's
/// defaults; the first empire where his is unknown.
WrapperPlayerEmpireSelected EmpireOf(const LobbyPlayer& player);

/// The map that a custom battle is played on: the host's choice where it is one of the maps for as many players as
/// start the battle, else one drawn among those; 0 for a count that no list is for.
uint16_t MapForCustomBattle(uint16_t chosen, uint8_t players);

/// The others of that player's team, in the lobby's order.
std::vector<std::string> LobbyTeamMates(const Lobby& lobby, const std::string& playerId);

}  // namespace varnokast
