#pragma once

#include "game/account/records/battle_results.h"
#include "platform/net/remote_call.h"

namespace varnokast {

class Panel;

/// Pairs of a quest's id and the count that a player reached in a battle.
using QuestProgress = std::vector<uint16_t>;

/// Reports a finished online battle to the services, and hands each player his result.
class BattleDataCloudPlayersWinnersLosers : public NetworkBehaviour {
 public:
  using Logins = std::vector<std::string>;

  static inline Published<BattleDataCloudPlayersWinnersLosers> Instance;

  // Raised on the phone.
  Event<> OnPlayerWin;
  Event<> OnPlayerLose;

  // The three numbers are experience, the change of rating, and soft currency.
  ClientCall<QuestProgress, int16_t, int16_t, int16_t> RpcSendWinnerStatusWhenBattleFinish{
      this, &BattleDataCloudPlayersWinnersLosers::TakeVictory};
  ClientCall<QuestProgress, int16_t, int16_t, int16_t> RpcSendLoseStatusWhenBattleFinish{
      this, &BattleDataCloudPlayersWinnersLosers::TakeDefeat};
  /// He stays connected, and may watch the rest.
  ClientCall<int16_t, int16_t, int16_t> RpcSendLoseStatusBeforeBattleFinish{
      this, &BattleDataCloudPlayersWinnersLosers::TakeEarlyDefeat};

  /// Whether a result has reached this phone.
  bool PlayerAlreadyFinishBattle() const { return playerAlreadyFinishBattle; }

  /// For the server, once. Whatever the services answer, each player gets a status and the server quits.
  void SendPlayersDataToCloudCode(const Logins& winners, const Logins& losers) {
    StartSequence(CouFinishBattle(winners, losers));
  }

 private:
  void OnCreate() override;
  Sequence CouFinishBattle(Logins winners, Logins losers);

  void TakeVictory(const QuestProgress& progress, int16_t experience, int16_t rating, int16_t softCurrency);
  void TakeDefeat(const QuestProgress& progress, int16_t experience, int16_t rating, int16_t softCurrency);
  void TakeEarlyDefeat(int16_t experience, int16_t rating, int16_t softCurrency);
  void KeepResult(const QuestProgress* progress, int16_t experience, int16_t rating, int16_t softCurrency, bool won);
  Sequence CouShowResult(Ref<Panel> panel, bool battleIsOver);

  float createdAt = 0;
  bool playerAlreadyFinishBattle = false;

  AUTHORED(BattleDataCloudPlayersWinnersLosers, NetworkBehaviour, (OnPlayerWin, OnPlayerLose))
};

}  // namespace varnokast
