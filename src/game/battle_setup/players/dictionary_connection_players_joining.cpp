// The server's side of the connection requests. One that breaks a rule changes nothing.

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/battle_setup/connection/player_authentication.h"
#include "game/battle_setup/empires/dictionary_so_empires_battle.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/add_new_player_to_world.h"
#include "game/battle_setup/players/battle_team_builder.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/dictionary_player_cloud_data_server_side.h"
#include "game/battle_setup/preparation/setup_scene_battle_preparation.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/world/map/dictionary_so_nature_map_data.h"

namespace varnokast {
namespace {

// Lists the logins that share a team with this one on the launch roster, itself included. With A
// and B in one team and C in another, A gets A and B. A login that is not on the roster gets an
// empty list and so ends up in a team of its own. Needs a dedicated server.
std::vector<std::string> MatesOnRoster(const std::string& login) {
  const BattleLaunch& launch = DedicatedServer::Current()->Launch();
  const RosterEntry* own = launch.Find(login);
  std::vector<std::string> mates;
  for (const RosterEntry& entry : launch.roster) {
    if (own && entry.team == own->team) mates.push_back(entry.playerId);
  }
  return mates;
}

// Goes by the launch data and not by what the client says of itself. Needs a dedicated server, so
// callers check the mode first.
bool IsLobbyHost(const std::string& login) { return login == DedicatedServer::Current()->Launch().hostPlayerId; }

}  // namespace

void DictionaryConnectionPlayers::JoinAsSpectator(const std::string& login, Connection caller) {
  const Admission* admission = PlayerAuthentication::Instance->AdmissionOf(caller);
  // The login must be the one with which this connection was admitted, and somebody who already
  // plays cannot watch as well.
  if (!admission || admission->login != login || GetIfPlayerIdIsConnected(login)) return;
  // A repeated request is logged once but still gets the list of players sent again.
  if (hashSetSpectatorPlayerConnected.insert(login)) Log("New Spectator {}", login);
  SendPlayersToBattlePreparation();
}

void DictionaryConnectionPlayers::JoinMatchOf(BattleMode mode, const std::string& login, const std::string& name,
                                              uint8_t empireId, Connection caller) {
  if (!MayPlay(mode, login, empireId, caller)) return;
  // Only in 2vs2 do mates come from the roster. In the other matches the list is empty, so each
  // player opens a team of his own.
  Seat(login, empireId, mode == BattleMode::Battle2vs2 ? MatesOnRoster(login) : Logins(), caller);
  SetupSceneBattlePreparation::Instance->RpcSetupQuantityPlayers(
      WaitingStartGame::Instance->quantityPlayersToStartGame);
  SendPlayerDataToBattlePreparation(name, login);
}

void DictionaryConnectionPlayers::JoinCustomAsHost(const std::string& login, const std::string& name, uint8_t empireId,
                                                   uint8_t quantityPlayers, uint16_t mapId, const Logins& mates,
                                                   Connection caller) {
  // MayPlay comes first: it lets only a custom battle through, and with it the launch data that
  // IsLobbyHost reads.
  if (!MayPlay(BattleMode::BattleCustom, login, empireId, caller) || !IsLobbyHost(login)) return;
  // The host is not in the count yet, so the number must exceed it. With three guests seated, 3 is
  // refused because he would be the fourth, while 4 passes if the limit allows it.
  if (quantityPlayers < 2 || quantityPlayers > kMaxPlayersInBattle || quantityPlayers <= CountPlayers()) return;
  const Ref<SONatureMapData> map = DictionarySoNatureMapData::Instance->GetSoNatureMapFromId(mapId);
  // An unknown map is refused like one too small for the players. All tests stand before the first
  // change, so a refused request leaves no trace.
  if (!map || map->QuantityPlayers() < quantityPlayers) return;

  Seat(login, empireId, mates, caller);
  WaitingStartGame::Instance->quantityPlayersToStartGame = quantityPlayers;
  WaitingStartGame::Instance->IdSoNatureMapSelected = mapId;
  SetupSceneBattlePreparation::Instance->RpcSetupQuantityPlayers(quantityPlayers);
  SendPlayerDataToBattlePreparation(name, login);
}

// A guest may come before the host, so this leaves the number of players and the map alone. His
// mates count only if no earlier player has named him.
void DictionaryConnectionPlayers::JoinCustom(const std::string& login, const std::string& name, uint8_t empireId,
                                             const Logins& mates, Connection caller) {
  if (!MayPlay(BattleMode::BattleCustom, login, empireId, caller)) return;
  Seat(login, empireId, mates, caller);
  SendPlayerDataToBattlePreparation(name, login);
}

void DictionaryConnectionPlayers::JoinCampaign(const std::string& login, uint8_t empireId, const Logins& mates,
                                               Connection caller) {
  if (!MayPlay(BattleMode::BattleCampaign, login, empireId, caller)) return;
  const WrapperPlayerCloudData* record = PlayerCloudDataManager::Instance->Record();
  // Without a stored record the player starts from a default one.
  SeatInCampaign(login, empireId, mates, caller, record ? *record : WrapperPlayerCloudData());
}

void DictionaryConnectionPlayers::JoinPainter(const std::string& login, uint8_t empireId, Connection caller) {
  if (!MayPlay(BattleMode::BattleModePainterMap, login, empireId, caller)) return;
  Seat(login, empireId, {}, caller);
  // The painter works alone, so one player is enough to start.
  WaitingStartGame::Instance->quantityPlayersToStartGame = 1;
  ++*WaitingStartGame::ActualPlayerBotIdCountConnected;
}

void DictionaryConnectionPlayers::PlayerBotRequestConnectionBattleModeCampaign(const std::string& login,
                                                                               uint8_t empireId, const Logins& mates) {
  // A computer player has no connection and no admission, so only the seat itself is tested, not
  // MayPlay.
  if (!HasSeatFor(login, empireId)) return LogError("The battle has no seat for the computer player '{}'", login);
  // The empty connection is what makes Seat choose the computer player's objects.
  SeatInCampaign(login, empireId, mates, Connection(), WrapperPlayerCloudData());
}

/// The modes that a phone hosts and those of a dedicated server never overlap, so the mode also settles where it is.
bool DictionaryConnectionPlayers::MayPlay(BattleMode mode, const std::string& login, uint8_t empireId,
                                          Connection caller) const {
  const Admission* admission = PlayerAuthentication::Instance->AdmissionOf(caller);
  // The admission ties the login to the caller, so nobody can take a seat in another's name. One
  // admitted as a spectator cannot play, and one who has finished this battle cannot come back
  // into it.
  return admission && admission->login == login && !admission->spectator &&
         mode == BattlePlayModeConfiguration::Instance->GetBattleMode() &&
         !hashSetPlayerThatAlreadyFinishBattle.contains(login) && HasSeatFor(login, empireId);
}

// The next seat's number is the count of records, so keeping the count below the limit also keeps
// that number inside the array of seats. The last term refuses an empire id that the dictionary
// does not know.
bool DictionaryConnectionPlayers::HasSeatFor(const std::string& login, uint8_t empireId) const {
  return !GetIfPlayerIdIsConnected(login) && CountPlayers() < kMaxPlayersInBattle &&
         WaitingStartGame::Instance->TakesPlayers() && (*DictionarySOEmpiresBattle::Instance)[empireId];
}

// Callers must have checked HasSeatFor. The objects come last because spawning them enters the
// record and reports the player as ready, and by then his team and empire must be known.
void DictionaryConnectionPlayers::Seat(const std::string& login, uint8_t empireId, const Logins& mates,
                                       Connection connection) {
  const uint8_t teamId = BattleTeamBuilder::Instance->GetTeamId(login, mates);
  DictionarySOEmpiresBattle::Instance->AddSOEmpireToSetup(login, empireId);
  // Skipped on a phone, where SeatInCampaign has already handed over the campaign's record.
  if (DedicatedServer::Current()) DictionaryPlayerCloudDataServerSide::Instance->AddPlayerLoginId(login, empireId);

  if (connection) {
    CreatePlayerObjectsForNewConnection(login, connection, teamId);
  } else {
    CreatePlayerBotObjectsForNewConnection(login, teamId);
  }
  Log("Player WithId : {} have TeamId: {}", login, teamId);
}

void DictionaryConnectionPlayers::CreatePlayerObjectsForNewConnection(const std::string& login, Connection connection,
                                                                      uint8_t teamId) {
  CreatePlayerObjects(prefabPlayerObjects, login, teamId).Spawn(connection);
}

ReconnectNetworkObject& DictionaryConnectionPlayers::CreatePlayerBotObjectsForNewConnection(const std::string& login,
                                                                                            uint8_t teamId) {
  // Kept as a reference so that the caller gets the identity component of the spawned objects.
  AddNewPlayerToWorld& objects = CreatePlayerObjects(prefabPlayerBotObjects, login, teamId);
  objects.Spawn();
  return objects.RefReconnectNetworkObject();
}

/// The seat is the next one: the number of records so far, since his record enters as his objects spawn.
AddNewPlayerToWorld& DictionaryConnectionPlayers::CreatePlayerObjects(const Ref<AddNewPlayerToWorld>& prefab,
                                                                      const std::string& login, uint8_t teamId) {
  // Returns the objects not yet spawned, since the record is made from the identity and seat set
  // here. With two records present the new player gets seat 2, the third. Each player must be
  // spawned before the next is created, or both would get the same number.
  AddNewPlayerToWorld& objects = Instantiate(prefab);
  objects.RefReconnectNetworkObject().SetOwnerIdentity({.PlayerIdLogin = login, .PlayerTeamId = teamId});
  objects.InitialPlayerIdCount.Set(CountPlayers());
  return objects;
}

void DictionaryConnectionPlayers::SeatInCampaign(const std::string& login, uint8_t empireId, const Logins& mates,
                                                 Connection connection, const WrapperPlayerCloudData& record) {
  // Loaded before Seat, which spawns the objects, so that they can find the data when they start.
  DictionaryPlayerCloudDataServerSide::Instance->LoadLocalPlayerCloudDataInOfflineMode(login, empireId, record);
  Seat(login, empireId, mates, connection);
  // Human and computer players of the campaign both pass here and both raise this counter.
  ++*WaitingStartGame::ActualPlayerBotIdCountConnected;
}

void DictionaryConnectionPlayers::SendPlayerDataToBattlePreparation(const std::string& name, const std::string& login) {
  // A login is added at most once, because a player who already has a record is refused a seat.
  hashSetWrapperPlayerDataConnected.push_back({name, login});
  SendPlayersToBattlePreparation();
}

/// The whole list each time, since a phone that came late has missed the earlier calls.
void DictionaryConnectionPlayers::SendPlayersToBattlePreparation() const {
  // Peers present from the start get earlier entries again: three joins make 1 + 2 + 3 = 6 calls.
  for (const auto& [name, login] : hashSetWrapperPlayerDataConnected) {
    SetupSceneBattlePreparation::Instance->RpcAddPlayerToBattlePreparation(name, login);
  }
}

}  // namespace varnokast
