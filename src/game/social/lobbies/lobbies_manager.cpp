/*
 * Holds the one lobby the local player is in and keeps the tables, the panels and the camera in
 * step with it. Requests to the services are coroutines that wait for the answer, then store the
 * lobby and its flags, and only then touch what is shown, which reads them. Pushed events and the
 * repeated query feed the same stored copy, where versions settle which one is newer.
 * InitializeAllLobbiesAvailables starts three endless sequences: the query, the host's heartbeat
 * and the sending of the player's own changes. The record of the battle server is written by the
 * host and read by the guests.
 */
#include "game/social/lobbies/lobbies_manager.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/home/camera_movement_main_screen.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/lobbies/lobbies_containers_manager.h"
#include "game/social/lobbies/panel_configure_lobby_custom.h"
#include "game/social/lobbies/panel_lobby_custom.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "platform/base/codec.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/lobbies.h"
#include "platform/online/client/push_events.h"

namespace varnokast {
namespace {

constexpr char kLobbyScene[] = "LobbyScene";
constexpr char kCameraTag[] = "CameraMovementMainScreenLobbyCustom";
// How many seconds a new search has to wait after the server record was cleaned.
constexpr float kHoldOffAfterClean = 1.5f;
constexpr float kHeartbeatSeconds = 20;
constexpr int kHandOverAttempts = 3;

const LocalizedText kServiceFailed{"lobbies.service_failed"};
const LocalizedText kOwnerLeft{"lobbies.owner_left"};
const LocalizedText kBattleAboutToStart{"lobbies.battle_about_to_start"};

const std::string& LocalPlayerId() { return Authentication::Current().PlayerId(); }

}  // namespace

void LobbiesManager::OnKept() {
  // The list has to be filled before the query options are built from it on the next line.
  listLobbiesQueryFilter = {lobbiesQueryFilter};
  queryLobbiesOptions = {.count = 20, .filters = listLobbiesQueryFilter};
  SetupDictionaryLobbyData();
  Scenes().onSceneLoaded.Add({this, &LobbiesManager::OnSceneLoaded});
}

void LobbiesManager::OnUpdate() {
  // Counts down in the lobby scene alone and may run below zero, since the one who waits for it
  // tests for more than zero.
  if (SceneLobbyIsLoaded) actualTimeToUpdateLobbyData -= Time::Delta();
}

void LobbiesManager::OnSceneLoaded(Scene& scene) {
  if (scene.Name() != kLobbyScene) {
    SceneLobbyIsLoaded = false;
    LobbiesInitialized = false;
    return;
  }
  SceneLobbyIsLoaded = true;
  // The stored lobby outlives a change of scene, so a player who comes back while still in one is
  // taken to its screen.
  if (InLobby() && PanelSelectPlayMode::Instance) PanelSelectPlayMode::Instance->ShowLobbyScreen();
}

Ref<CameraMovementMainScreen> LobbiesManager::RefCameraMovementMainScreenLobbyCustom() {
  if (!refCameraMovementMainScreenLobbyCustom) {
    // Inactive objects are searched too, or a camera rig that is switched off at the moment would
    // not be found.
    if (const Ref<SceneObject> rig = FindByTag(kCameraTag, Search::WithInactive)) {
      refCameraMovementMainScreenLobbyCustom = rig->GetComponent<CameraMovementMainScreen>();
    }
  }
  return refCameraMovementMainScreenLobbyCustom;
}

Ref<ContainerPlayersInLobby> LobbiesManager::ActualLobbyContainerLocalPlayer() const {
  return LobbiesContainersManager::Instance ? LobbiesContainersManager::Instance->ActualLobbyContainerLocalPlayer()
                                            : nullptr;
}

void LobbiesManager::SetupDictionaryLobbyData() {
  dictionaryKeyLobbyData_DataObject.clear();
  dictionaryKeyLobbyData_DataObject[lobby_keys::kBattleModeCustomServerData] =
      ToJson(WrapperBattleModeCustomServerData());
}

void LobbiesManager::BuildLocalPlayerData() {
  // Drawn at the first lobby rather than at start-up, so that a run that never sees one draws nothing more.
  if (LocalPlayerTeam < 0) LocalPlayerTeam = Rng().Range(0, kLobbyTeams);
  // The services keep these entries as text, so readiness is "1" or "0" and the team its number.
  // This must run before a lobby is created or joined. Later updates rewrite the team and
  // readiness alone, so the name and empire stay as they were on entering.
  LobbyData& data = dictionaryKeyLocalPlayerData_PlayerDataObject;
  data[lobby_keys::kPlayerNickname] = Authentication::Current().PlayerName();
  data[lobby_keys::kPlayerReadyStatus] = LocalPlayerReadyStatus ? "1" : "0";
  data[lobby_keys::kPlayerTeam] = std::to_string(LocalPlayerTeam);
  const uint8_t empireId = PlayerDataFromLobby::SoEmpireIdSelectedToBattle();
  WrapperPlayerEmpireSelected empire{.empireIdSelectedToBattle = empireId};
  if (PlayerCloudDataManager::Instance) {
    // An empire without stored cosmetics goes out with the default ones.
    if (const WrapperEmpireCosmetics* cosmetics = PlayerCloudDataManager::Instance->CosmeticsOf(empireId)) {
      empire.wrapperEmpireCosmetics = *cosmetics;
    }
  }
  data[lobby_keys::kPlayerEmpireSelected] = ToJson(empire);
}

/// Answers and events cross on their way: an older copy never replaces a newer one.
void LobbiesManager::Cache(const Lobby& lobby) {
  // Versions are compared within one lobby alone. With version 7 held, a 6 is dropped while a 7 or
  // 8 is stored. A copy of a different lobby replaces the held one whatever its version, so
  // callers that waited for an answer compare ids first.
  if (refLobbyActual && refLobbyActual->id == lobby.id && refLobbyActual->version > lobby.version) return;
  refLobbyActual = lobby;
}

void LobbiesManager::LeftLobby() {
  // Clears just what hangs on a lobby besides the lobby itself; refLobbyActual and the created and
  // joined flags are left to the callers.
  PasswordLobbyCreated.clear();
  SearchingServer = false;
}

void LobbiesManager::Report(std::string_view operation, const std::string& reason) const {
  LogError("{} Exception {}", operation, reason);
  if (PanelInformation::Instance) PanelInformation::Instance->ShowInformation(kServiceFailed.Format(operation, reason));
}

Task<> LobbiesManager::InitializeAllLobbiesAvailables() {
  PanelLoadDataFromServer::Open();
  try {
    const std::vector<Lobby> lobbies = co_await QueryLobbies(queryLobbiesOptions);
    if (LobbiesContainersManager::Instance) LobbiesContainersManager::Instance->CreateAllLobbiesContainers(lobbies);
    // Running this method a second time would otherwise leave two of each sequence. A failed query
    // jumps past this line, so sequences that already run go on.
    StopAllSequences();
    StartSequence(CouRefreshLobbies());
    StartSequence(CouSendHearBeat());
    StartSequence(CouUpdateLocalPlayerData());
    SetupLobbySceneVisuation();
    Log("InitializeAllLobbiesAvailables Complete");
  } catch (const ServiceError& error) {
    Report("InitializeAllLobbiesAvailables", error.reason);
  }
  // Stands behind the catch, so that the loading panel also closes after a ServiceError.
  PanelLoadDataFromServer::Close();
}

// The text is taken by value because the coroutine goes on after its caller has returned, when a
// reference could point to nothing.
Task<> LobbiesManager::CreateNewLobby(std::string name, std::string password) {
  PanelLoadDataFromServer::Open();
  // Cleared before BuildLocalPlayerData copies it into the request, so that the player enters his
  // lobby as not ready.
  LocalPlayerReadyStatus = false;
  SearchingServer = false;
  PlayerCreatedLobby = false;
  BuildLocalPlayerData();
  // Puts back an empty server record, so that the new lobby does not carry the one written for an
  // earlier lobby.
  SetupDictionaryLobbyData();
  CreateLobbyRequest request{.name = name,
                             .maxPlayers = 4,
                             .playerData = dictionaryKeyLocalPlayerData_PlayerDataObject,
                             .data = dictionaryKeyLobbyData_DataObject};
  // JoinToLobby sends a guest's password through the same function, so equal input stays equal. An
  // empty password leaves the request without one.
  if (!password.empty()) request.password = FixPasswordLenght(password);
  try {
    const Lobby lobby = co_await CreateLobby(request);
    // Creating a lobby leaves the one the player was in, on the services as here.
    if (PlayerJoinedToLobby) RemoveLocalPlayerFromActualLobby();
    LeftLobby();
    // Written after LeftLobby, which empties it.
    PasswordLobbyCreated = request.password;
    refLobbyActual = lobby;
    PlayerCreatedLobby = true;
    // The lobby and the created flag must be set by now. The table checks both before it fills the
    // host's configuration panel, and when no table is free, one is taken from another lobby only
    // for the player's own.
    if (LobbiesContainersManager::Instance) LobbiesContainersManager::Instance->AddNewLobbyCreated(lobby);
    SuscribeToLobbyEvents(lobby);
    UpdatePlayerTeamInPanelLobbyCustom();
    SetupLobbySceneVisuation();
    PlayerDataFromLobby::Instance->IdSoNatureMapSelectedToCustom = kNoNatureMapId;
    if (PanelCreateCustomLobby::Instance) PanelCreateCustomLobby::Instance->CloseIfShown();
    Log("CreateNewLobby Completed");
  } catch (const ServiceError& error) {
    Report("CreateNewLobby", error.reason);
  }
  PanelLoadDataFromServer::Close();
}

Task<> LobbiesManager::JoinToLobby(std::string lobbyId, std::string password, Listener<> joined,
                                   Listener<> wrongPassword) {
  PanelLoadDataFromServer::Open();
  LocalPlayerReadyStatus = false;
  BuildLocalPlayerData();
  const std::string padded = FixPasswordLenght(password);
  try {
    const Lobby lobby = co_await JoinLobby(
        {.id = lobbyId, .password = padded, .playerData = dictionaryKeyLocalPlayerData_PlayerDataObject});
    // The services took the player out of the lobby he was in.
    if (PlayerCreatedLobby && ActualLobbyId() != lobby.id) {
      // A lobby that he created loses its whole table, while one where he was a guest loses just
      // his seat in the branch below.
      if (LobbiesContainersManager::Instance) LobbiesContainersManager::Instance->DeleteLobbyContainer(ActualLobbyId());
      PlayerCreatedLobby = false;
    } else if (PlayerJoinedToLobby && ActualLobbyId() != lobby.id) {
      // This also clears refLobbyActual, the joined flag and the subscription, which is why all
      // three are set again further down.
      RemoveLocalPlayerFromActualLobby();
    }
    LeftLobby();
    // A guest may invite friends too, with the password that let him in.
    if (lobby.hasPassword) PasswordLobbyCreated = padded;
    refLobbyActual = lobby;
    PlayerJoinedToLobby = true;
    // A guest may come in while the host is already searching, and then he cannot change his
    // readiness either.
    SearchingServer = ServerDataOf(lobby).serverFound == WrapperBattleModeCustomServerData::kSearching;
    SuscribeToLobbyEvents(lobby);
    // Comes after refLobbyActual is set, so that the lobby counts as the player's own if a table
    // has to be freed for it.
    if (LobbiesContainersManager::Instance) LobbiesContainersManager::Instance->InmediatlyRefreshLobby(lobby);
    UpdatePlayerTeamInPanelLobbyCustom();
    if (joined) joined();
    SetupLobbySceneVisuation();
    Log("JoinToLobby Completed");
  } catch (const ServiceError& error) {
    // A wrong password is an ordinary answer: it is logged and passed to the caller's listener,
    // without the general failure message.
    if (error.reason == lobby_reasons::kIncorrectPassword) {
      LogError("JoinToLobby Exception {}", error.reason);
      if (wrongPassword) wrongPassword();
    } else {
      Report("JoinToLobby", error.reason);
    }
  }
  PanelLoadDataFromServer::Close();
}

Task<> LobbiesManager::RefreshLobbies() {
  // The list is queried only while the panel that shows it is active in the lobby scene.
  if (!SceneLobbyIsLoaded || !PanelLobbyCustom::Instance || !PanelLobbyCustom::Instance->GetObject().IsActive()) {
    co_return;
  }
  try {
    const std::vector<Lobby> lobbies = co_await QueryLobbies(queryLobbiesOptions);
    // Asked again because the player may have left the scene while the answer was on its way.
    if (!SceneLobbyIsLoaded) co_return;
    for (const Lobby& lobby : lobbies) {
      // The list may hold the player's own lobby too, which brings the stored copy up to date even
      // where an event was lost.
      if (lobby.id == ActualLobbyId()) Cache(lobby);
    }
    if (LobbiesContainersManager::Instance) LobbiesContainersManager::Instance->UpdateLobbiesAddedAndRemoved(lobbies);
    LobbiesInitialized = true;
    Log("RefreshLobbies Complete");
  } catch (const ServiceError& error) {
    Report("RefreshLobbies", error.reason);
  }
}

void LobbiesManager::RefreshLobbiesNow() {
  // Ends the countdown in CouRefreshLobbies, which then queries and holds off for the restriction
  // time before it counts anew.
  actualTimeToRefreshLobbies = 0;
  ActualTimeRestrictionToRefreshLobbies = timeRateRestrictionToRefreshLobbies;
}

Task<> LobbiesManager::DeleteLobbyCreatedByLocalPlayer() {
  if (!refLobbyActual) co_return;
  PanelLoadDataFromServer::Open();
  // Copied before the wait, during which the stored lobby may change.
  const std::string lobbyId = refLobbyActual->id;
  // Comes before the request, so that an event about this same deletion does not run
  // OnLobbyDeleted beside the cleaning up below.
  UnsuscribeFromEvents(LocalPlayerId());
  try {
    co_await DeleteLobby(lobbyId);
    if (PanelConfigureLobbyCustom::Instance) PanelConfigureLobbyCustom::Instance->CleanAllPlayers();
    if (LobbiesContainersManager::Instance) LobbiesContainersManager::Instance->DeleteLobbyContainer(lobbyId);
    // Reset before SetupLobbySceneVisuation, which chooses between the inside and the outside view
    // by the current lobby.
    refLobbyActual.reset();
    PlayerCreatedLobby = false;
    LeftLobby();
    SetupLobbySceneVisuation();
    Log("DeleteLobbyCreatedByLocalPlayer Complete");
  } catch (const ServiceError& error) {
    Report("DeleteLobbyCreatedByLocalPlayer", error.reason);
  }
  PanelLoadDataFromServer::Close();
}

Task<> LobbiesManager::LocalPlayerLeaveActualLobby() {
  if (!refLobbyActual) co_return;
  PanelLoadDataFromServer::Open();
  UnsuscribeFromEvents(LocalPlayerId());
  try {
    co_await RemoveLobbyPlayer(refLobbyActual->id, LocalPlayerId());
    // The seat and the local state are given up only once the services have agreed.
    RemoveLocalPlayerFromActualLobby();
    Log("LocalPlayerLeaveActualLobby Complete");
  } catch (const ServiceError& error) {
    Report("LocalPlayerLeaveActualLobby", error.reason);
  }
  PanelLoadDataFromServer::Close();
}

void LobbiesManager::RemoveLocalPlayerFromActualLobby() {
  // The seat is cleared first because the lobby's id is needed for it and is gone after the reset.
  // A kick, and a move from a joined lobby to another one, end here as well as a plain leave.
  if (LobbiesContainersManager::Instance && refLobbyActual) {
    LobbiesContainersManager::Instance->RemovePlayerFromLobbyContainer(refLobbyActual->id, LocalPlayerId());
  }
  UnsuscribeFromEvents(LocalPlayerId());
  refLobbyActual.reset();
  PlayerJoinedToLobby = false;
  LeftLobby();
  SetupLobbySceneVisuation();
}

Task<> LobbiesManager::RemovePlayerIdFromActualLobby(std::string playerId) {
  if (!refLobbyActual) co_return;
  const std::string lobbyId = refLobbyActual->id;
  if (LobbiesContainersManager::Instance) {
    // The seat is emptied without waiting for the services. If the request fails, the next copy of
    // the lobby that still lists the player seats him again.
    LobbiesContainersManager::Instance->RemovePlayerFromLobbyContainer(lobbyId, playerId);
  }
  try {
    co_await RemoveLobbyPlayer(lobbyId, playerId);
    Log("RemovePlayerFromActualLobby Complete");
  } catch (const ServiceError& error) {
    Report("RemovePlayerFromActualLobby", error.reason);
  }
}

Task<> LobbiesManager::UpdateLocalPlayerDataInActualLobby() {
  if (!refLobbyActual) co_return;
  LobbyData& data = dictionaryKeyLocalPlayerData_PlayerDataObject;
  data[lobby_keys::kPlayerTeam] = std::to_string(LocalPlayerTeam);
  data[lobby_keys::kPlayerReadyStatus] = LocalPlayerReadyStatus ? "1" : "0";
  try {
    const Lobby lobby = co_await UpdateLobbyPlayer({refLobbyActual->id, LocalPlayerId(), data});
    // The player may have changed lobbies during the wait; an answer about the former one is then
    // ignored.
    if (ActualLobbyId() == lobby.id) Cache(lobby);
    Log("UpdateLocalPlayerDataInActualLobby Complete");
  } catch (const ServiceError& error) {
    Report("UpdateLocalPlayerDataInActualLobby", error.reason);
  }
}

void LobbiesManager::ToggleLocalPlayerReadyStatus() {
  // Once the host searches for a server, a guest gets a message in place of the change. The player
  // who created the lobby is not held back here.
  if (PlayerJoinedToLobby && SearchingServer) {
    if (PanelTextMessageToPlayer::Instance) {
      PanelTextMessageToPlayer::Instance->SetMessageToPlayer(kBattleAboutToStart.Get());
    }
    return;
  }
  // Nothing is sent here. CouUpdateLocalPlayerData sees the flag and sends whatever values hold at
  // that moment.
  UpdateLocalPlayerDataPending = true;
  LocalPlayerReadyStatus = !LocalPlayerReadyStatus;
  if (PanelLobbyCustom::Instance) PanelLobbyCustom::Instance->SetReadyStatus(LocalPlayerReadyStatus);
}

void LobbiesManager::SetForceLocalPlayerNotReadyStatus() {
  // Unlike the toggle, this also works while a server is being searched for.
  UpdateLocalPlayerDataPending = true;
  LocalPlayerReadyStatus = false;
  if (PanelLobbyCustom::Instance) PanelLobbyCustom::Instance->SetReadyStatus(false);
}

void LobbiesManager::ChangeLocalPlayerTeam() {
  // The last team, kLobbyTeams - 1, is followed by 0. A team not yet drawn, -1, counts as 0 before
  // the step.
  LocalPlayerTeam = (std::max(LocalPlayerTeam, 0) + 1) % kLobbyTeams;
  UpdatePlayerTeamInPanelLobbyCustom();
  UpdateLocalPlayerDataPending = true;
}

void LobbiesManager::UpdatePlayerTeamInPanelLobbyCustom() {
  if (PanelLobbyCustom::Instance) PanelLobbyCustom::Instance->SetupFlagTeamColor(LocalPlayerTeam);
}

LobbyPlayerView LobbiesManager::GetPlayerData(const std::string& playerId) const {
  if (refLobbyActual) {
    if (const LobbyPlayer* player = refLobbyActual->Player(playerId)) return ViewOf(*player);
  }
  // Without a lobby, or for a player who is not in it, the answer is a default view, so the seats
  // can ask without a test of their own.
  return {};
}

std::vector<std::pair<std::string, uint8_t>> LobbiesManager::GetArrayTupple_PlayerId_PlayerEmpireIdSelected() const {
  std::vector<std::pair<std::string, uint8_t>> players;
  if (!refLobbyActual) return players;
  for (const LobbyPlayer& player : refLobbyActual->players) {
    players.emplace_back(player.id, EmpireOf(player).empireIdSelectedToBattle);
  }
  return players;
}

void LobbiesManager::SetupLobbySceneVisuation() {
  // Call this after the lobby and its table have changed, since it works out the whole view from
  // both. Outside the lobby scene it does nothing.
  if (!SceneLobbyIsLoaded) return;
  const Ref<CameraMovementMainScreen> camera = RefCameraMovementMainScreenLobbyCustom();
  const Ref<ContainerPlayersInLobby> table = ActualLobbyContainerLocalPlayer();
  // A lobby without a table is shown like no lobby at all, because the camera needs the table's
  // position.
  const bool inLobby = InLobby() && table;
  if (PanelLobbyCustom::Instance) {
    inLobby ? PanelLobbyCustom::Instance->SetupUIWhenJoinedToLobby()
            : PanelLobbyCustom::Instance->SetupIUWhenIsNoJoinedToLobby();
  }
  if (camera) {
    inLobby ? camera->SetCameraModeInLobbyContainer(table->Position()) : camera->SetCameraModeOutLobbyContainer();
  }
  // Tables can be tapped only from outside a lobby; inside, the camera stays at the player's own.
  if (InteractionWithLobbyTables::Instance) InteractionWithLobbyTables::Instance->SetEnabled(!inLobby);
}

void LobbiesManager::ResetCameraWhenLobbyIsDeletedByRemotePlayer() {
  refLobbyActual.reset();
  SetupLobbySceneVisuation();
}

void LobbiesManager::SuscribeToLobbyEvents(const Lobby& lobby) {
  PushEvents& push = PushEvents::Current();
  // An empty id means that no listeners are set. Going from one lobby straight to another just
  // changes the id below, so each event is still heard once.
  if (refILobbyEvents.empty()) {
    push.On(kLobbyEventKind).Add({this, &LobbiesManager::OnLobbyEvent});
    push.onMissed.Add({this, [this] { OnLobbyEventConnectionStateChanged(); }});
  }
  refILobbyEvents = lobby.id;
}

void LobbiesManager::UnsuscribeFromEvents(const std::string& playerId) {
  // Callers name the player who leaves, and for anyone but the local player nothing happens.
  if (playerId != LocalPlayerId() || refILobbyEvents.empty()) return;
  PushEvents& push = PushEvents::Current();
  push.On(kLobbyEventKind).RemoveAllOf(this);
  push.onMissed.RemoveAllOf(this);
  refILobbyEvents.clear();
}

void LobbiesManager::OnLobbyEvent(const Node& data) {
  LobbyEvent event;
  try {
    event = ReadAs<LobbyEvent>(data);
  } catch (const std::exception& error) {
    // An event that cannot be read is logged and dropped here, so that the exception does not
    // reach the code that delivers events.
    LogWarning("A lobby event was dropped: {}", error.what());
    return;
  }
  // Events may still arrive for a lobby the player has left. After a move from one lobby to
  // another, those of the first fail this test.
  if (event.lobbyId != refILobbyEvents || !refLobbyActual || refLobbyActual->id != event.lobbyId) return;
  switch (event.kind) {
    case LobbyEventKind::LobbyChanged:
      if (event.lobby && event.lobby->id == event.lobbyId) OnLobbyChanged(*event.lobby);
      break;
    case LobbyEventKind::PlayersJoined:
      OnPlayerJoined(event.joined);
      break;
    case LobbyEventKind::PlayerDataChanged:
      OnPlayerDataChanged(event.version, event.playerIndex, event.changedData);
      break;
    case LobbyEventKind::LobbyDeleted:
      OnLobbyDeleted();
      break;
    case LobbyEventKind::Kicked:
      OnLobbyKicked();
      break;
  }
}

void LobbiesManager::OnLobbyChanged(const Lobby& lobby) {
  Cache(lobby);
  // Read from the stored lobby and not from the argument: Cache may have refused an older copy,
  // which must not bring back an old search state. The table below gets the stored lobby for the
  // same reason.
  SearchingServer = ActualServerData().serverFound == WrapperBattleModeCustomServerData::kSearching;
  // In other scenes the state above is still kept current; there are just no tables to update.
  if (!SceneLobbyIsLoaded) return;
  if (const Ref<ContainerPlayersInLobby> table = ActualLobbyContainerLocalPlayer()) {
    table->UpdateLobbyReference(&*refLobbyActual);
  }
}

void LobbiesManager::OnPlayerJoined(const std::vector<LobbyPlayer>& joined) {
  if (!SceneLobbyIsLoaded) return;
  if (const Ref<ContainerPlayersInLobby> table = ActualLobbyContainerLocalPlayer()) {
    // Only seats are taken here. The stored lobby gets its new players with the next whole copy.
    for (const LobbyPlayer& player : joined) table->AddPlayer(player);
  }
}

/// The change that follows carries the same entries with the whole lobby; this one only shows them sooner.
void LobbiesManager::OnPlayerDataChanged(uint64_t version, uint8_t playerIndex, const LobbyData& changes) {
  // With version 7 held, a change numbered 7 is already contained and is dropped, while 8 is
  // applied. The held version stays at 7, so the whole copy numbered 8 is still accepted by Cache.
  // An index past the list is ignored.
  if (!refLobbyActual || version <= refLobbyActual->version || playerIndex >= refLobbyActual->players.size()) return;
  LobbyData& data = refLobbyActual->players[playerIndex].data;
  // These entries are what the seat's label shows, and it reads them at its next update.
  for (const char* key : {lobby_keys::kPlayerNickname, lobby_keys::kPlayerTeam, lobby_keys::kPlayerReadyStatus}) {
    if (const std::string* entry = changes.Find(key)) data[key] = *entry;
  }
}

void LobbiesManager::OnLobbyDeleted() {
  // Remembered before the flag is cleared, because the message below is meant for guests and not
  // for the one who owned the lobby.
  const bool hosted = PlayerCreatedLobby;
  PlayerJoinedToLobby = false;
  PlayerCreatedLobby = false;
  UnsuscribeFromEvents(LocalPlayerId());
  LeftLobby();
  if (!SceneLobbyIsLoaded) return;
  if (refLobbyActual) {
    if (!hosted && refLobbyActual->hostId != LocalPlayerId() && PanelInformation::Instance) {
      PanelInformation::Instance->ShowInformation(kOwnerLeft.Get());
    }
    if (PanelConfigureLobbyCustom::Instance) PanelConfigureLobbyCustom::Instance->CleanAllPlayers();
    // The table is found by the lobby's id, so this has to come before the reset.
    if (LobbiesContainersManager::Instance)
      LobbiesContainersManager::Instance->DeleteLobbyContainer(refLobbyActual->id);
  }
  refLobbyActual.reset();
  SetupLobbySceneVisuation();
}

// The services have already removed the player, so no request is sent and just the local side is
// cleaned up.
void LobbiesManager::OnLobbyKicked() { RemoveLocalPlayerFromActualLobby(); }

Task<> LobbiesManager::OnLobbyEventConnectionStateChanged() {
  if (!refLobbyActual) co_return;
  // Kept for comparison after the wait. Events were missed, so the lobby is queried again instead
  // of being pieced together.
  const std::string lobbyId = refLobbyActual->id;
  std::vector<Lobby> lobbies;
  try {
    lobbies = co_await QueryLobbies(queryLobbiesOptions);
  } catch (const ServiceError& error) {
    // With no answer the stored lobby is left as it is.
    LogWarning("The lobby could not be looked at again: {}", error.reason);
    co_return;
  }
  if (ActualLobbyId() != lobbyId) co_return;
  // The services always answer with the caller's own lobby first.
  const auto own = std::ranges::find(lobbies, lobbyId, &Lobby::id);
  // A lobby that is missing, or that no longer lists the player, is treated as deleted, since the
  // event that said so may be among those missed.
  if (own == lobbies.end() || !own->Player(LocalPlayerId())) {
    OnLobbyDeleted();
  } else {
    OnLobbyChanged(*own);
  }
}

Sequence LobbiesManager::CouRefreshLobbies() {
  while (true) {
    actualTimeToRefreshLobbies = timeRateToRefreshLobbies;
    // The time runs only in the lobby scene. Elsewhere the inner wait holds it, and it goes on
    // from the same value on return.
    while (actualTimeToRefreshLobbies > 0) {
      while (!SceneLobbyIsLoaded) co_await NextFrame();
      actualTimeToRefreshLobbies -= Time::Delta();
      co_await NextFrame();
    }
    RefreshLobbies();
    // RefreshLobbiesNow sets this wait. It stands between two queries, so repeated requests by
    // hand cannot follow each other faster than the restriction allows.
    while (ActualTimeRestrictionToRefreshLobbies > 0) {
      ActualTimeRestrictionToRefreshLobbies -= Time::Delta();
      co_await NextFrame();
    }
    co_await NextFrame();
  }
}

Sequence LobbiesManager::CouSendHearBeat() {
  while (true) {
    // Sent by the creator of the lobby alone and in whatever scene he is, since the scene is not
    // tested.
    if (PlayerCreatedLobby && refLobbyActual) SendLobbyHeartbeat(refLobbyActual->id);
    co_await Seconds(kHeartbeatSeconds);
  }
}

Sequence LobbiesManager::CouUpdateLocalPlayerData() {
  while (true) {
    // The panel is looked for only at home, where it is.
    if (SceneLobbyIsLoaded && UpdateLocalPlayerDataPending && InLobby() && PanelLobbyCustom::Instance &&
        PanelLobbyCustom::Instance->IsOpen()) {
      UpdateLocalPlayerDataInActualLobby();
      // A change made during the second that follows sets the flag again. Several changes within
      // that second go out as one write with the last values.
      UpdateLocalPlayerDataPending = false;
      co_await Seconds(1);
    }
    co_await NextFrame();
  }
}

Task<> LobbiesManager::SetupSearchingServerBattleModeCustom() {
  while (actualTimeToUpdateLobbyData > 0) co_await NextFrame();
  // Read after the wait above, so that the record is built on the lobby as it is now and not as it
  // was when the search was asked for.
  WrapperBattleModeCustomServerData record = ActualServerData();
  record.serverFound = WrapperBattleModeCustomServerData::kSearching;
  // The lobby is locked by the same write that announces the search, and the flag is set only if
  // that write went through.
  if (co_await WriteServerData(record, true, "SetupSearchingServerBattleModeCustom")) SearchingServer = true;
}

Task<bool> LobbiesManager::SetupServerAllocatedBattleModeCustom(std::string address, uint16_t port) {
  const WrapperBattleModeCustomServerData record{
      .serverFound = WrapperBattleModeCustomServerData::kAllocated, .serverIp = address, .port = port};
  // The guests hear of the server only through this write, so the host does not go without them on one failure.
  for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
    // The pause comes between attempts and not before the first, so three failures cost 2 seconds
    // of waiting besides the requests.
    if (attempt > 0) co_await Seconds(1);
    if (co_await WriteServerData(record, std::nullopt, "SetupServerAllocatedBattleModeCustom")) {
      SearchingServer = false;
      co_return true;
    }
    // Without a lobby of his own, every further write would be refused by WriteServerData, so the
    // loop ends early.
    if (!PlayerCreatedLobby) break;
  }
  co_return false;
}

Task<bool> LobbiesManager::CleanServerAllocatedBattleModeCustom() {
  for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
    if (attempt > 0) co_await Seconds(1);
    // Tested on each turn, because the lobby may be gone after the pause or a failed write.
    if (!PlayerCreatedLobby || !refLobbyActual) co_return false;
    // An empty record replaces the server's address, and the same write unlocks the lobby again.
    if (co_await WriteServerData({}, false, "CleanServerAllocatedBattleModeCustom")) {
      // Makes SetupSearchingServerBattleModeCustom wait 1.5 seconds before it writes over the
      // record that was just cleaned.
      actualTimeToUpdateLobbyData = kHoldOffAfterClean;
      SearchingServer = false;
      co_return true;
    }
  }
  co_return false;
}

Task<bool> LobbiesManager::WriteServerData(WrapperBattleModeCustomServerData record, std::optional<bool> locked,
                                           std::string operation) {
  // All writes of the server record pass here, and those of a player who did not create the lobby
  // end with false before any request is made.
  if (!refLobbyActual || !PlayerCreatedLobby) co_return false;
  dictionaryKeyLobbyData_DataObject[lobby_keys::kBattleModeCustomServerData] = ToJson(record);
  try {
    const Lobby lobby = co_await UpdateLobby({.id = refLobbyActual->id,
                                              .hostId = LocalPlayerId(),
                                              .data = dictionaryKeyLobbyData_DataObject,
                                              .isLocked = locked});
    // The answer carries the new version, so storing it keeps an older copy that is still on its
    // way from undoing the change.
    if (ActualLobbyId() == lobby.id) Cache(lobby);
    Log("{} Complete", operation);
    co_return true;
  } catch (const ServiceError& error) {
    Report(operation, error.reason);
  }
  co_return false;
}

}  // namespace varnokast
