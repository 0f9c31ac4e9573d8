/*
 * Takes the local player's lobby from "everyone is ready" to a battle server by polling its state
 * every frame. On the host's side one loop starts the search; for everyone in the lobby a second
 * loop joins the server once the record shows it, and a third passes the searching state to the
 * lobby panel. The latches canAllocServer and canJoinServer are disarmed as their step fires, so
 * that polling does not repeat it, and are armed again after a reset or a return to the home
 * scene. LobbyCustomBuildTeams stands apart and lists a player's team mates.
 */
#include "game/social/lobbies/search_server_if_all_players_ready.h"

#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/lobbies/lobbies_containers_manager.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/panel_lobby_custom.h"
#include "game/social/matchmaking/find_match.h"
#include "platform/scene/scenes.h"

namespace varnokast {
namespace {

constexpr char kHomeScene[] = "LobbyScene";
constexpr float kCleanRetrySeconds = 2;

// Looks at the loaded scenes themselves. The manager's field SceneLobbyIsLoaded, used by the tasks
// below, is a separate flag.
bool SceneLobbyIsLoaded() {
  return std::ranges::any_of(Scenes().Loaded(), [](const Scene* scene) { return scene->Name() == kHomeScene; });
}

uint8_t ServerFound() { return LobbiesManager::Instance->ActualServerData().serverFound; }

/// Until the record is idle again, or there is no lobby of his to clean.
Task<> CleanUntilDone() {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  // The conditions are tested again after each pause, so the retries end once the host gives up
  // his lobby. For a guest the loop ends at once and no clean is sent.
  while (lobbies.PlayerCreatedLobby && lobbies.refLobbyActual &&
         !co_await lobbies.CleanServerAllocatedBattleModeCustom()) {
    co_await Seconds(kCleanRetrySeconds);
  }
}

/// Until the list has been refreshed since the home scene was entered; false if the player left it first.
Task<bool> ListRefreshedAtHome() {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  co_await NextFrame();  // the scene's loaded notice comes after its components are enabled
  co_await Until([&lobbies] { return lobbies.LobbiesInitialized || !lobbies.SceneLobbyIsLoaded; });
  // An initialized list wins: the result is true even if the scene was left in the same moment.
  co_return lobbies.LobbiesInitialized;
}

}  // namespace

// StartSearch uses the player's table without a check and relies on this having been tested just
// before.
bool SearchServerIfAllPlayersReadyInLobbyCustom::PlayerIsInLobby() {
  return LobbiesContainersManager::Instance &&
         static_cast<bool>(LobbiesContainersManager::Instance->ActualLobbyContainerLocalPlayer());
}

// Three endless loops and two one-time tasks. The tasks open the latches that the previous battle
// left disarmed, so each return to the home scene allows a new round.
void SearchServerIfAllPlayersReadyInLobbyCustom::OnEnable() {
  StartSequence(CouLookingForAllPlayersInLobbyReady());
  StartSequence(CouWaitingForServerFound());
  StartSequence(CouSearchingServer());
  EnableAllocateServerAgain();
  EnableJoinToServerAgain();
}

void SearchServerIfAllPlayersReadyInLobbyCustom::OnDisable() { StopAllSequences(); }

Sequence SearchServerIfAllPlayersReadyInLobbyCustom::CouLookingForAllPlayersInLobbyReady() {
  while (true) {
    const LobbiesManager& lobbies = *LobbiesManager::Instance;
    if (SceneLobbyIsLoaded() && lobbies.PlayerCreatedLobby && PlayerIsInLobby() && lobbies.refLobbyActual) {
      const std::vector<LobbyPlayer>& players = lobbies.refLobbyActual->players;
      const auto ready = std::ranges::count_if(players, [](const LobbyPlayer& player) {
        // A player whose status is missing counts as not ready.
        const std::string* status = player.data.Find(lobby_keys::kPlayerReadyStatus);
        return status && *status == "1";
      });
      // A lone player never starts a search. With three players, two ready ones are not enough;
      // the third must be ready too.
      if (players.size() >= 2 && static_cast<size_t>(ready) == players.size() && canAllocServer->armed) {
        // Disarmed before the search starts, because the players are still ready in the next frame
        // and would set off another one.
        canAllocServer->armed = false;
        StartSearch();
      }
    }
    co_await NextFrame();
  }
}

/// The ticket starts at once, without waiting for the guests to hear that the search has begun.
Task<> SearchServerIfAllPlayersReadyInLobbyCustom::StartSearch() {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  PlayerDataFromLobby::Instance->QuantityPlayersInBattleModeCustom =
      lobbies.ActualLobbyContainerLocalPlayer()->QuantityPlayerInLobby();
  // Kept rather than awaited here, so the record is written while the queue starts; the failure
  // path below needs it to know when that write is over.
  Task<> searching = lobbies.SetupSearchingServerBattleModeCustom();
  std::vector<PlayerInQueue> players;
  for (const auto& [playerId, empireId] : lobbies.GetArrayTupple_PlayerId_PlayerEmpireIdSelected()) {
    players.push_back({playerId, empireId});
  }
  if (co_await FindMatch::Instance->StartQueueBattleCustom(std::move(players))) co_return;
  // The searching write must have landed before the clean, or it would lock the lobby again.
  co_await Until([&searching] { return searching.Done(); });
  co_await ResetAfterFailedSearch();
}

// Gives a search that ends later without a server the same reset as one whose queue could not
// start.
void SearchServerIfAllPlayersReadyInLobbyCustom::SearchEndedWithoutServer() { ResetAfterFailedSearch(); }

// The order matters: readiness is withdrawn and the record cleaned before the latch is armed.
// Armed first, with everyone still ready, the polling loop would start a new search in the next
// frame.
Task<> SearchServerIfAllPlayersReadyInLobbyCustom::ResetAfterFailedSearch() {
  LogWarning("The lobby's search found no battle server; its players may try again");
  LobbiesManager::Instance->SetForceLocalPlayerNotReadyStatus();
  co_await CleanUntilDone();
  canAllocServer->armed = true;
}

Sequence SearchServerIfAllPlayersReadyInLobbyCustom::CouWaitingForServerFound() {
  // Starts as idle, so that entering a lobby whose record is idle is not mistaken for a failed
  // search.
  uint8_t previous = WrapperBattleModeCustomServerData::kIdle;
  while (true) {
    const LobbiesManager& lobbies = *LobbiesManager::Instance;
    if (SceneLobbyIsLoaded() && lobbies.PlayerJoinedToLobby && PlayerIsInLobby()) {
      // One copy serves all the tests, so state, address and port come from the same reading.
      const WrapperBattleModeCustomServerData record = lobbies.ActualServerData();
      if (canJoinServer->armed && record.serverFound == WrapperBattleModeCustomServerData::kAllocated &&
          !record.serverIp.empty() && record.port != 0) {
        // The record stays allocated after this, so without disarming the player would join again
        // every frame.
        canJoinServer->armed = false;
        PlayerDataFromLobby::Instance->battleModeSelected = BattleMode::BattleCustom;
        FindMatch::Instance->JoinToServer(record.serverIp, record.port);
        Log("tmpWrapperBattleModeCustomServerData.serverFound = {}", record.serverFound);
      } else if (previous == WrapperBattleModeCustomServerData::kSearching &&
                 record.serverFound == WrapperBattleModeCustomServerData::kIdle) {
        // The host's search failed: everybody readies again for the next try.
        LobbiesManager::Instance->SetForceLocalPlayerNotReadyStatus();
      }
      // Only a direct step from searching to idle counts as a failure. Searching, allocated, idle
      // does not withdraw readiness, because the state before idle is then allocated.
      previous = record.serverFound;
    }
    co_await NextFrame();
  }
}

Sequence SearchServerIfAllPlayersReadyInLobbyCustom::CouSearchingServer() {
  while (true) {
    const LobbiesManager& lobbies = *LobbiesManager::Instance;
    if (SceneLobbyIsLoaded() && lobbies.InLobby() && PlayerIsInLobby() && PanelLobbyCustom::Instance) {
      // Passing the current state every frame also unlocks the ready toggle after a failed search,
      // with no separate notice.
      PanelLobbyCustom::Instance->SetSearchingServerToBattleCustom(ServerFound() ==
                                                                   WrapperBattleModeCustomServerData::kSearching);
    }
    co_await NextFrame();
  }
}

Task<> SearchServerIfAllPlayersReadyInLobbyCustom::EnableAllocateServerAgain() {
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  if (!co_await ListRefreshedAtHome()) co_return;
  lobbies.UpdatePlayerTeamInPanelLobbyCustom();
  // A latch still armed means no search has used it, so there is nothing to clean.
  if (canAllocServer->armed) co_return;
  // Cleaning comes before arming, so that a new search cannot start while the old record is still
  // being cleared.
  co_await CleanUntilDone();
  canAllocServer->armed = true;
  Log("EnableAllocateServerAgain canAllocServer");
}

Task<> SearchServerIfAllPlayersReadyInLobbyCustom::EnableJoinToServerAgain() {
  Log("EnableJoinToServerAgain");
  LobbiesManager& lobbies = *LobbiesManager::Instance;
  if (!co_await ListRefreshedAtHome()) co_return;
  // The player may be in no lobby yet; this waits until he enters one or leaves the home scene.
  co_await Until([&lobbies] { return lobbies.InLobby() || !lobbies.SceneLobbyIsLoaded; });
  if (!lobbies.SceneLobbyIsLoaded) co_return;
  lobbies.UpdatePlayerTeamInPanelLobbyCustom();
  // A record that is not idle keeps the latch closed. Otherwise a player back from a battle could
  // be sent to the server of that battle by the record it left. With no lobby there is no such
  // record, and the latch opens at once.
  while (!canJoinServer->armed && lobbies.SceneLobbyIsLoaded) {
    if (!lobbies.refLobbyActual) {
      canJoinServer->armed = true;
      Log("No Joined To Lobby");
    } else if (ServerFound() == WrapperBattleModeCustomServerData::kIdle) {
      canJoinServer->armed = true;
    } else {
      co_await NextFrame();
    }
  }
  Log("EnableJoinToServerAgain canJoinServer");
}

// An empty result means that the player has no mates, or that he or his lobby was not found.
std::vector<std::string> LobbyCustomBuildTeams::BuildTeamPlayerId(const std::string& playerIdLogin) const {
  std::vector<std::string> mates;
  const Ref<ContainerPlayersInLobby> table = LobbiesManager::Instance->ActualLobbyContainerLocalPlayer();
  if (!table) {
    // Away from the room the lobby's own list stands in for the table.
    const Lobby* lobby = LobbiesManager::Instance->ActualLobbyLocalPlayer();
    return lobby ? LobbyTeamMates(*lobby, playerIdLogin) : mates;
  }
  // The player's own team must be known before the others can be compared, hence two passes; -1
  // stands for not seated.
  int team = -1;
  for (const Ref<PlayerRepresentationInLobby>& seat : table->ArrayPlayerRepresentationInLobby()) {
    if (seat->PlayerSetted() && seat->PlayerId() == playerIdLogin) team = seat->PlayerTeamId;
  }
  if (team < 0) return mates;
  for (const Ref<PlayerRepresentationInLobby>& seat : table->ArrayPlayerRepresentationInLobby()) {
    // With A and C in team 0 and B in team 1, asking for A gives only C. Empty seats are skipped
    // before their ids are read.
    if (seat->PlayerSetted() && seat->PlayerId() != playerIdLogin && seat->PlayerTeamId == team) {
      mates.push_back(seat->PlayerId());
    }
  }
  return mates;
}

}  // namespace varnokast
