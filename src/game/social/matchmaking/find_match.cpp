/*
 * Puts one ticket on a matchmaking queue, polls it at a fixed interval and loads the battle scene
 * once a server is assigned. The quick modes go through StartSearch, which adds the search panel
 * and a countdown; a custom battle calls StartQueue directly and passes the server to its lobby
 * before joining. The held ticket is the shared state: an answer counts only while its ticket id
 * is still held, so dropping the ticket ends a search at once. Stopping merely sets a flag, which
 * the next poll acts on.
 */
#include "game/social/matchmaking/find_match.h"

#include "game/account/cloud/panel_load_data_from_server.h"
#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/connection/game_is_online.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/shell/scenes_loader.h"
#include "game/social/lobbies/lobbies_manager.h"
#include "game/social/lobbies/search_server_if_all_players_ready.h"
#include "game/social/matchmaking/panel_search_match.h"
#include "game/social/party/friends_messages.h"
#include "game/social/party/friends_party.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/matchmaking.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

void OpenSearchPanel() {
  PanelSearchMatch::Instance->OpenPanel();
  PanelSearchMatch::Instance->ShowButtonSearchMatch(true);
}

}  // namespace

// Refuses anyone who is in a party, ready or not, while the two modes for many players below
// refuse only a ready party of two.
Task<bool> FindMatch::StartQueueBattle1vs1() {
  return StartSearch(BattleMode::Battle1vs1, queueNameBattle1vs1, FriendsParty::Instance->ThisPlayerIsInParty());
}

Task<bool> FindMatch::StartQueueBattle2vs2() { return StartSearch(BattleMode::Battle2vs2, queueNameBattle2vs2, false); }

Task<bool> FindMatch::StartQueueBattlePvpAll() {
  return StartSearch(BattleMode::BattlePvpAll, queueNameBattlePvpAll, FriendsParty::Instance->PartyOf2PlayerIsReady());
}

Task<bool> FindMatch::StartQueueBattleRoyal() {
  return StartSearch(BattleMode::BattleRoyal, queueNameBattleRoyal, FriendsParty::Instance->PartyOf2PlayerIsReady());
}

// The mode is set only after the ticket is taken and before polling starts, because MatchFound and
// EndSearch choose the lobby's path by it. The found flag is cleared as well, since MatchFound
// ignores every server while it is set.
Task<bool> FindMatch::StartQueueBattleCustom(std::vector<PlayerInQueue> players) {
  if (!co_await StartQueue(queueNameBattleCustom, std::move(players))) co_return false;
  PlayerDataFromLobby::Instance->battleModeSelected = BattleMode::BattleCustom;
  matchServerFounded = false;
  ticketHolder = true;
  StopAllSequences();
  StartSequence(CouWaitForMatchFind(refCreateTicketResponse->id));
  Log("StartQueueBattleCustom");
  co_return true;
}

// No poll loop runs here, only the countdown, so the server has to reach this player through a
// call to MatchFound from outside.
void FindMatch::JoinSearchMatchBattle2vs2() {
  // The partner enters the battle as a player of its mode, with a connection request of his own.
  PlayerDataFromLobby::Instance->battleModeSelected = BattleMode::Battle2vs2;
  GameIsOnline::Instance->SetOnlineMode();
  stopSearchMatch = false;
  ticketHolder = false;
  StopAllSequences();
  StartSequence(CouCountTimeSearchMatch());
  OpenSearchPanel();
}

// Does nothing on the phone that holds the ticket, whose own polls end the search, nor once a
// server is found, when the battle is already being joined.
void FindMatch::PartnerSearchEnded() {
  if (matchServerFounded || ticketHolder) return;
  StopAllSequences();
  if (PanelSearchMatch::Instance->GetObject().IsActive()) PanelSearchMatch::Instance->ClosePanel();
}

void FindMatch::ThisPlayerStopSearchMatch() {
  if (matchServerFounded) return;
  // Without a ticket no poll would ever read the flag, so a partner's wish to stop travels in the
  // party message alone.
  if (refCreateTicketResponse) stopSearchMatch = true;
  FriendsMessages::Instance->SendStopSearchMatchInParty();
  PanelSearchMatch::Instance->ThisPlayerStopSearchMatch();
  Log("PartyOwnerStopSearchMatch");
}

void FindMatch::FriendPlayerInPartyStopSearchMatch() {
  if (matchServerFounded) return;
  stopSearchMatch = true;
  PanelSearchMatch::Instance->FriendPlayerInPartyStopSearchMatch();
  Log("PartyOwnerStopSearchMatch");
}

void FindMatch::MatchFound(const std::string& address, uint16_t port) {
  // The first server wins: the flag is set in the same step that tests it, so a second call
  // returns before it can load the scene or message the party again.
  if (std::exchange(matchServerFounded, true)) return;
  StopAllSequences();
  const BattleMode mode = PlayerDataFromLobby::Instance->battleModeSelected;
  // Only the one who held the ticket hands the battle on: a partner never sends it back.
  if (mode == BattleMode::Battle2vs2 && ticketHolder) FriendsMessages::Instance->SendBattleForPartyFound(address, port);
  if (mode == BattleMode::BattleCustom) {
    HandOverToLobby(address, port);
    return;
  }
  JoinToServer(address, port);
}

/// The host goes only once his guests can follow: a server that nobody comes to ends by itself.
Task<> FindMatch::HandOverToLobby(std::string address, uint16_t port) {
  const bool published = co_await LobbiesManager::Instance->SetupServerAllocatedBattleModeCustom(address, port);
  // The lobby's answer may arrive after the scene has gone, so nothing of this component is
  // touched before this test.
  if (IsDestroyed()) co_return;
  if (published) {
    JoinToServer(address, port);
  } else {
    // Without this reset, the server found by the host's next try would be ignored.
    matchServerFounded = false;
    SearchServerIfAllPlayersReadyInLobbyCustom::SearchEndedWithoutServer();
  }
}

// Fills the player's record before loading the scene, as the address, port and teams are handed on
// through it. For a custom battle the old team list is emptied first, or mates from an earlier
// battle would stay in it.
void FindMatch::JoinToServer(const std::string& address, uint16_t port) {
  PanelLoadDataFromServer::Open();
  LobbiesManager::Instance->SetForceLocalPlayerNotReadyStatus();
  PlayerDataFromLobby& player = *PlayerDataFromLobby::Instance;
  player.ipToConnectClient = address;
  player.port = port;
  if (player.battleModeSelected == BattleMode::BattleCustom) {
    GameIsOnline::Instance->SetOnlineMode();
    player.CleanAllPlayerIdLoginInTeam();
    if (LobbyCustomBuildTeams::Instance) {
      player.AddPlayerIdLoginToTeam(LobbyCustomBuildTeams::Instance->BuildTeamPlayerId(player.PlayerIdLogin()));
    }
  }
  ScenesLoader::Instance->LoadSceneBattlePreparationLoad();
}

Task<bool> FindMatch::StartSearch(BattleMode mode, std::string queueName, bool refusedToParty) {
  if (refusedToParty) {
    PanelInformation::Instance->ShowInformation(localizedStringThisPlayerIsInPartyAndCantPlayThisMode.Get());
    co_return false;
  }
  std::vector<PlayerInQueue> players{
      {Authentication::Current().PlayerId(), PlayerDataFromLobby::SoEmpireIdSelectedToBattle()}};
  // The owner's ticket keeps his partner's seat on his own team; the partner brings his empire when he connects.
  if (mode == BattleMode::Battle2vs2) {
    for (const std::string& mate : FriendsParty::Instance->GetAllPlayersIdsOfPartyThatAreTeamMates()) {
      players.push_back({mate, 0});
    }
  }
  // Up to here neither the selected mode nor the panel has changed, so a refused ticket leaves the
  // player where he was.
  if (!co_await StartQueue(std::move(queueName), std::move(players))) co_return false;

  OpenSearchPanel();
  PlayerDataFromLobby::Instance->battleModeSelected = mode;
  GameIsOnline::Instance->SetOnlineMode();
  ticketHolder = true;
  if (mode == BattleMode::Battle2vs2) FriendsMessages::Instance->SendStartSearchMatchInParty();
  // Ends the loops of an earlier search, so that two countdowns never write to the same text. The
  // mode has to be set by now, because the first poll goes out as soon as its loop starts.
  StopAllSequences();
  StartSequence(CouWaitForMatchFind(refCreateTicketResponse->id));
  StartSequence(CouCountTimeSearchMatch());
  co_return true;
}

// Returns true only when a ticket is held. A refused request is logged, and explained to the
// player in two cases: an unavailable queue and too many searches. Any other service error just
// closes the loading panel.
Task<bool> FindMatch::StartQueue(std::string queueName, std::vector<PlayerInQueue> players) {
  PanelLoadDataFromServer::Open();
  MatchTicketRequest request{.queueName = std::move(queueName)};
  for (const auto& [login, empireId] : players)
    request.players.push_back({login, ToNode(WrapperPlayerInQueue{empireId})});
  request.attributes["PlayerEmpireSelected"] = ToNode(PlayerDataFromLobby::SoEmpireIdSelectedToBattle());

  std::optional<MatchTicket> ticket;
  const LocalizedText* explanation = nullptr;
  try {
    ticket = co_await CreateMatchTicket(std::move(request));
  } catch (const ServiceError& error) {
    LogError("StartQueue MatchmakerServiceException Exception {}", error.reason);
    if (error.code == kMatchmakingBadRequest) explanation = &localizedStringQueueNoAvailable;
    if (error.status == ServiceError::kTooManyRequests) explanation = &localizedStringSearchesTooOften;
  }
  if (IsDestroyed()) co_return false;
  if (explanation) PanelInformation::Instance->ShowInformation(explanation->Get());
  PanelLoadDataFromServer::Close();
  if (!ticket) co_return false;
  refCreateTicketResponse = ticket;
  // A stop asked for in an earlier search must not cancel this one at its first poll.
  stopSearchMatch = false;
  co_return true;
}

// Does not wait for an answer before the next poll. At an interval of 2 seconds, an answer that
// takes 5 leaves the polls sent at 0, 2 and 4 seconds all pending together.
Sequence FindMatch::CouWaitForMatchFind(std::string ticketId) {
  while (true) {
    PoolMatchmakerTicket(ticketId);
    co_await Seconds(intervalTimeToSearchMatch);
  }
}

/// Polls may overlap, so each acts only if its ticket is still the one that is held when its answer comes.
Task<> FindMatch::PoolMatchmakerTicket(std::string ticketId) {
  std::optional<MatchAssignment> assignment;
  try {
    assignment = co_await PollMatchTicket(ticketId);
    if (!assignment) LogWarning("Ticket not found");
  } catch (const ServiceError& error) {
    LogWarning("PoolMatchmakerTicket {}", error.reason);
  }
  if (!Holds(ticketId)) co_return;

  // Without an answer the search goes on, but a player who wants to stop it is never kept waiting for one.
  const MatchStatus status = assignment ? assignment->status : MatchStatus::InProgress;
  if (status == MatchStatus::InProgress) {
    Log("PoolMatchmakerTicket {}", stopSearchMatch ? "Cancelled" : "InProgress");
    if (stopSearchMatch) {
      co_await EndSearch(ticketId, true);
    } else if (assignment) {
      PanelSearchMatch::Instance->ShowWaitingForBattleServer(assignment->waitingForServer);
    }
  } else if (status == MatchStatus::Timeout) {
    LogError("PoolMatchmakerTicket Timeout");
    co_await EndSearch(ticketId, false);
  } else if (status == MatchStatus::Failed || !assignment->port) {
    LogError("PoolMatchmakerTicket Failed");
    co_await EndSearch(ticketId, true);
  } else {
    Log("PoolMatchmakerTicket Found");
    PanelSearchMatch::Instance->ShowButtonSearchMatch(false);
    // Dropped before the battle is joined, so that polls still under way no longer find their
    // ticket held and do nothing.
    refCreateTicketResponse.reset();
    MatchFound(assignment->address, *assignment->port);
  }
}

// Clears the ticket and stops the loops before waiting for the deletion, so that late answers are
// ignored meanwhile. A custom search tells its lobby instead of the party. The id is passed by
// value because the held ticket it came from is reset here.
Task<> FindMatch::EndSearch(std::string ticketId, bool tellParty) {
  const bool custom = PlayerDataFromLobby::Instance->battleModeSelected == BattleMode::BattleCustom;
  if (custom) SearchServerIfAllPlayersReadyInLobbyCustom::SearchEndedWithoutServer();
  tellParty = tellParty && !custom;
  stopSearchMatch = false;
  refCreateTicketResponse.reset();
  StopAllSequences();
  if (tellParty) FriendsMessages::Instance->SendStopSearchMatchInPartyConfirmed();
  try {
    co_await DeleteMatchTicket(std::move(ticketId));
  } catch (const ServiceError& error) {
    // The matchmaker drops a ticket that nobody polls.
    LogWarning("The ticket was not deleted: {}", error.reason);
  }
  if (!IsDestroyed() && PanelSearchMatch::Instance->GetObject().IsActive()) PanelSearchMatch::Instance->ClosePanel();
}

// Starts between 55 and 60 seconds and is clamped at zero, so the text never shows a negative
// time. Running out has the same effect as a stop by the player: the ticket is cancelled at the
// next poll that finds it in progress.
Sequence FindMatch::CouCountTimeSearchMatch() {
  for (float timeSearchMatch = Rng().Range(55.0f, 60.0f); timeSearchMatch > 0;) {
    timeSearchMatch = std::max(timeSearchMatch - Time::Delta(), 0.0f);
    textTimeSearchMatch->SetText(MinutesAndSeconds(timeSearchMatch));
    co_await NextFrame();
  }
  ThisPlayerStopSearchMatch();
}

bool FindMatch::Holds(const std::string& ticketId) const {
  return !IsDestroyed() && refCreateTicketResponse && refCreateTicketResponse->id == ticketId;
}

}  // namespace varnokast
