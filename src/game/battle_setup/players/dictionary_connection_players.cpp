/*
 * Holds the registry of players and the client's half of joining. Records lie in a fixed array by
 * seat number, and a map from login points into it. A client waits until the server is ready, then
 * sends the one request that fits its selected mode. The server answers by spawning the player's
 * objects, and as these start on a peer they enter the record there through AddNewPlayerObjects.
 */
#include "game/battle_setup/players/dictionary_connection_players.h"

#include "game/battle_setup/empires/so_empire.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/data/so_campaing.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/lobbies/lobbies_manager.h"

namespace varnokast {
namespace {

/// Only the host's choice counts, and only where it fits the players who start the battle.
uint16_t MapOfCustomBattle() {
  const PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  return MapForCustomBattle(lobby.IdSoNatureMapSelectedToCustom, lobby.QuantityPlayersInBattleModeCustom);
}

}  // namespace

const PlayerObjects* DictionaryConnectionPlayers::operator[](const std::string& playerIdLogin) const {
  const PlayerObjects* const* player = dictionaryPlayerIdLogin_PlayerObjects.Find(playerIdLogin);
  return player ? *player : nullptr;
}

const PlayerObjects* DictionaryConnectionPlayers::PlayerOf(Connection connection) const {
  const auto found = std::ranges::find(seats, connection, &PlayerObjects::RefNetworkConnection);
  // The test of the connection itself matters: nobody owns a computer player's objects, so an
  // empty connection could otherwise match his record.
  return connection && found != seats.end() ? &*found : nullptr;
}

const PlayerObjects& DictionaryConnectionPlayers::PlayerInSeat(uint8_t playerIdCount) const {
  const PlayerObjects& player = seats.at(playerIdCount);
  // An empty login marks a seat that nobody has taken yet. A number past the array already throws
  // in the line that fetches the seat.
  if (player.PlayerIdLogin.empty()) throw std::out_of_range(fmt::format("seat {} is empty", playerIdCount));
  return player;
}

const std::string& DictionaryConnectionPlayers::LocalPlayerIdLogin() {
  return PlayerDataFromLobby::Instance->PlayerIdLogin();
}

void DictionaryConnectionPlayers::AddNewPlayerObjects(const PlayerObjects& player) {
  // The seat number comes with the record, not from the order of arrival on this peer, so all
  // peers agree on it. The map keeps the seat's address, which stays valid because the array never
  // moves its elements.
  PlayerObjects& seat = seats.at(player.PlayerIdCount);
  seat = player;
  dictionaryPlayerIdLogin_PlayerObjects.insert(player.PlayerIdLogin, &seat);
  // Only the server counts who is ready, and only once the record can be found by login.
  if (IsServer()) WaitingStartGame::Instance->AddPlayersReadyToStartGame(player.PlayerIdLogin);
}

Sequence DictionaryConnectionPlayers::CouRequestConnection() {
  constexpr int kPainterDelay = 1500;
  // The two flags are synced separately and may arrive in either order, so both are tested each
  // time.
  co_await Until([] {
    const BattlePlayModeConfiguration& configuration = *BattlePlayModeConfiguration::Instance;
    return configuration.BattlePlayModeReady() && configuration.ServerConnectionReady();
  });
  co_await NextFrame();

  PlayerDataFromLobby& lobby = *PlayerDataFromLobby::Instance;
  const std::string login = lobby.PlayerIdLogin();
  const std::string name = lobby.PlayerNicknameWithoutNumbers();
  const uint8_t empireId = PlayerDataFromLobby::SoEmpireIdSelectedToBattle();
  switch (lobby.battleModeSelected) {
    case BattleMode::None:
      // Nothing is sent in this case, so the client does not join.
      LogError("No BattleMode selected in the client side");
      break;
    case BattleMode::Battle1vs1:
      RpcPlayerRequestConnectionBattleMode1vs1(login, name, empireId);
      break;
    case BattleMode::Battle2vs2:
      RpcPlayerRequestConnectionBattleMode2vs2(login, name, empireId);
      break;
    case BattleMode::BattlePvpAll:
      RpcPlayerRequestConnectionBattleModePvpAll(login, name, empireId);
      break;
    case BattleMode::BattleRoyal:
      RpcPlayerRequestConnectionBattleModeRoyal(login, name, empireId);
      break;
    case BattleMode::BattleCustom:
      // The host alone sends the number of players and the map. The server checks his claim
      // against its own launch data.
      if (LobbiesManager::Instance->PlayerCreatedLobby) {
        RpcMainPlayerRequestConnectionBattleModeCustom(login, name, empireId, lobby.QuantityPlayersInBattleModeCustom,
                                                       MapOfCustomBattle(), lobby.ArrayPlayersIdInTeam());
      } else {
        RpcPlayerRequestConnectionBattleModeCustom(login, name, empireId, lobby.ArrayPlayersIdInTeam());
      }
      break;
    case BattleMode::BattleCampaign:
      // The campaign has its own choice of empire, so the one read above is not used, and no name
      // is sent.
      RpcPlayerRequestConnectionBattleModeCampaign(login, lobby.SoEmpireIdSelectedToCampaign(),
                                                   lobby.ArrayPlayersIdInTeam());
      break;
    case BattleMode::BattleModePainterMap:
      co_await Milliseconds(kPainterDelay);
      RpcPlayerRequestConnectionBattleModePainter(login, empireId);
      break;
    case BattleMode::BattleModeSpectator:
      // A spectator takes no seat and so sends neither a name nor an empire.
      RpcPlayerRequestConnectionBattleModeSpectator(login);
      break;
  }
}

}  // namespace varnokast
