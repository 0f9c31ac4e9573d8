/*
 * Closes an online battle on the server and shows the result on the phones. On the server,
 * CouFinishBattle starts from results worth nothing, lets the services replace them when the mode
 * has a leader board, sends the winners and losers their status and then stops the server. On the
 * phone, the Take methods store the numbers through KeepResult, raise the win or lose event and
 * open a panel after a pause. Logins, results and quest progress are matched by position, so the
 * lists must keep the same order throughout.
 */
#include "game/modes/outcome/battle_data_cloud_players_winners_losers.h"

#include "game/account/records/cloud_replies.h"
#include "game/battle_setup/play_modes/battle_play_mode_configuration.h"
#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/server/dedicated_server.h"
#include "game/battle_ui/hud/resources_ui.h"
#include "game/campaign/quests/in_battle/player_quest_manager_in_battle.h"
#include "game/modes/outcome/end_panels.h"
#include "game/shell/records/player_data_from_battle_pvp.h"
#include "platform/net/network_client.h"
#include "platform/online/client/cloud.h"

namespace varnokast {
namespace {

/// Empty for the modes that are not rated and earn nothing.
std::string LeaderBoardOf(BattleMode mode) {
  switch (mode) {
    case BattleMode::Battle1vs1:
      return "LeaderBoardBattle1vs1";
    case BattleMode::Battle2vs2:
      return "LeaderBoardBattle2vs2";
    case BattleMode::BattlePvpAll:
      return "LeaderBoardBattlePvpAll";
    // The empty name is a signal as well: CouFinishBattle then skips the services, and KeepResult
    // promises no later payment.
    default:
      return "";
  }
}

// Keeps one entry for each login, in the same order and with only the id filled in, so that it can
// stand in for a reply from the services.
std::vector<PlayerDataResponse> NothingFor(const std::vector<std::string>& logins) {
  std::vector<PlayerDataResponse> results;
  for (const std::string& login : logins) results.push_back({.playerId = login});
  return results;
}

/// What each player's quest counters gained, as pairs of a quest's id and its count.
std::vector<QuestProgress> QuestProgressOf(const std::vector<std::string>& logins) {
  const auto& players = DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects();
  std::vector<QuestProgress> progress;
  for (const std::string& login : logins) {
    const PlayerObjects* const* player = players.Find(login);
    // A player without an entry or without a quest manager still gets an empty slot. Leaving him
    // out would shift the progress of those after him onto the wrong logins.
    const bool counted = player && (*player)->RefPlayerQuestManagerInBattle;
    progress.push_back(counted ? (*player)->RefPlayerQuestManagerInBattle->GetArrayOfAllQuestProgress()
                               : QuestProgress{});
  }
  return progress;
}

// True only for the same ids in the same order and number. CouFinishBattle writes into the results
// by a login's index, and SendStatusToPlayers looks players up by these ids, so a reply that
// differs must not get through.
bool IsAbout(const std::vector<PlayerDataResponse>& results, const std::vector<std::string>& logins) {
  return std::ranges::equal(results, logins, {}, &PlayerDataResponse::playerId);
}

/// Nothing, with the reason in the log, unless the services answer as they should. While they cannot be reached, or
/// fail for a while, they are asked again, each time a second later than the last, for about a minute: they keep one
/// reply for each battle, so a report that they took twice pays nobody twice. The players wait for their results
/// meanwhile.
Task<std::optional<BattleResultsResponse>> CloudCodeSetValuesPlayersBattle(BattleResultsRequest request) {
  // The request is taken by value, so it lives in the coroutine's own frame across the waits.
  constexpr int kTryingSeconds = 60;
  std::string failure;
  // The waits are 1, 2, 3 seconds and so on. After the tenth failure 45 + 10 = 55 is still within
  // 60, so an eleventh attempt is made; if that fails too, 55 + 11 = 66 ends the loop.
  for (int attempt = 1, waited = 0;; waited += attempt++) {
    try {
      const auto reply =
          co_await CallCloudModule<BattleResultsResponse>(kVarnokastBackend, "ProcessBattleResults", ToNode(request));
      const bool matches = IsAbout(reply.winningPlayerData, request.argListWinningPlayerIds) &&
                           IsAbout(reply.losingPlayerData, request.argListLosingPlayerIds);
      if (reply.success && matches) co_return reply;
      // An answer that arrived but is refused or does not match ends the loop at once; only a
      // ServiceError that is not final leads to another attempt.
      failure = reply.success ? "the reply is about other players" : reply.message;
      break;
    } catch (const ServiceError& error) {
      // The text is copied out because co_await is not allowed inside a catch handler, so the
      // warning and the wait have to follow it.
      failure = error.what();
      if (error.IsFinal() || waited + attempt > kTryingSeconds) break;
    }
    LogWarning("ProcessBattleResults failed, and is tried again in {} s: {}", attempt, failure);
    co_await Milliseconds(attempt * 1000);
  }
  LogError("ProcessBattleResults failed: {}", failure);
  co_return std::nullopt;
}

void SendStatusToPlayers(const std::vector<PlayerDataResponse>& results,
                         const ClientCall<QuestProgress, int16_t, int16_t, int16_t>& send) {
  const auto& players = DictionaryConnectionPlayers::Instance->DictionaryPlayerIdLoginPlayerObjects();
  for (const PlayerDataResponse& result : results) {
    send(players.at(result.playerId)->RefNetworkConnection, result.arrayPlayerMissionProgress, result.experienceGet,
         result.eloGet, result.softCurrencyGet);
  }
}

}  // namespace

void BattleDataCloudPlayersWinnersLosers::OnCreate() {
  Instance = this;
  // The length of the battle sent to the services is counted from this moment.
  createdAt = Time::Now();
}

// The lists are taken by value because the sequence outlives the call that starts it: BattleWinner
// passes a local vector and a temporary, which are gone by the time the services answer.
Sequence BattleDataCloudPlayersWinnersLosers::CouFinishBattle(Logins winners, Logins losers) {
  BattleResultsResponse results{.winningPlayerData = NothingFor(winners), .losingPlayerData = NothingFor(losers)};
  const std::string leaderBoard = LeaderBoardOf(BattlePlayModeConfiguration::Instance->GetBattleMode());
  if (!leaderBoard.empty()) {
    const BattleResultsRequest request{
        winners, losers, QuestProgressOf(winners), QuestProgressOf(losers), Time::Now() - createdAt, leaderBoard};
    // Without a usable reply the entries from NothingFor stay, so the players still get a status,
    // with zero rewards.
    results = (co_await CloudCodeSetValuesPlayersBattle(request)).value_or(results);
    // Each player is told the progress that was reported for him, whatever the reply says of it.
    for (size_t index = 0; index < winners.size(); ++index) {
      // The index is in range for both sources, since NothingFor and IsAbout each guarantee one
      // result per login in this order.
      results.winningPlayerData[index].arrayPlayerMissionProgress = request.argWinningPlayersMissionProgress[index];
    }
    for (size_t index = 0; index < losers.size(); ++index) {
      results.losingPlayerData[index].arrayPlayerMissionProgress = request.argLosingPlayersMissionProgress[index];
    }
  }
  SendStatusToPlayers(results.winningPlayerData, RpcSendWinnerStatusWhenBattleFinish);
  SendStatusToPlayers(results.losingPlayerData, RpcSendLoseStatusWhenBattleFinish);
  // This has to stay after both sends, as the statuses travel over the connections of this server.
  DedicatedServer::Current()->StopServerRunning();
}

void BattleDataCloudPlayersWinnersLosers::TakeVictory(const QuestProgress& progress, int16_t experience, int16_t rating,
                                                      int16_t softCurrency) {
  // The result is stored before the event is raised, so listeners already find the record and the
  // flag up to date.
  KeepResult(&progress, experience, rating, softCurrency, true);
  OnPlayerWin.Raise();
  StartSequence(CouShowResult(PanelBattleWinnerOnline::Instance.Find(), true));
}

void BattleDataCloudPlayersWinnersLosers::TakeDefeat(const QuestProgress& progress, int16_t experience, int16_t rating,
                                                     int16_t softCurrency) {
  KeepResult(&progress, experience, rating, softCurrency, false);
  OnPlayerLose.Raise();
  StartSequence(CouShowResult(PanelBattleLoserOnline::Instance.Find(), true));
}

void BattleDataCloudPlayersWinnersLosers::TakeEarlyDefeat(int16_t experience, int16_t rating, int16_t softCurrency) {
  // The null progress marks an early defeat for KeepResult. A player who stays connected also gets
  // TakeDefeat at the end, which overwrites these rewards with the final ones.
  KeepResult(nullptr, experience, rating, softCurrency, false);
  OnPlayerLose.Raise();
  StartSequence(CouShowResult(PanelBattleLoserOnline::Instance.Find(), false));
}

void BattleDataCloudPlayersWinnersLosers::KeepResult(const QuestProgress* progress, int16_t experience, int16_t rating,
                                                     int16_t softCurrency, bool won) {
  playerAlreadyFinishBattle = true;
  if (ResourcesUI::Instance) ResourcesUI::Instance->PlayerBattleIsOver();
  const Ref<PlayerDataFromBattlePvp> record = PlayerDataFromBattlePvp::Instance;
  // Only the record is skipped here; the caller still raises its event and opens the panel.
  if (!record) return LogWarning("PlayerDataFromBattlePvp Instance does not exist.");
  record->comeFromPvpBattle = true;
  // An early defeat carries no rewards: the services work them out with everyone else's at the end, if the battle pays.
  const bool paysAtTheEnd = !LeaderBoardOf(BattlePlayModeConfiguration::Instance->GetBattleMode()).empty();
  record->rewards = {.xpGainedInBattle = experience,
                     .softCurrencyGainedInBattle = softCurrency,
                     .eloGainedInBattle = rating,
                     .won = won,
                     .paidWhenBattleEnds = !progress && paysAtTheEnd};
  if (progress) record->arrayPlayerMissionProgress = *progress;
}

Sequence BattleDataCloudPlayersWinnersLosers::CouShowResult(Ref<Panel> panel, bool battleIsOver) {
  constexpr int kPause = 2000;
  co_await Milliseconds(kPause);
  // At the end of the battle the phone disconnects by itself before the panel opens. After an
  // early defeat the connection is kept, so that the player can go on watching.
  if (battleIsOver) NetworkClient::Current().Stop();
  panel->OpenPanel();
}

}  // namespace varnokast
